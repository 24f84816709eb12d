/*
 * Turns play calls into voices on the process-wide list that the audio back end mixes, and keeps
 * those voices matched to the source's settings. A source holds one main voice plus layered
 * one-shots. Starting either puts a voice on the list, and UpdateVoices then writes its gains and
 * pitch. The list's mutex guards all of this: public calls take it, while Remove, DropVoices,
 * NewVoice and UpdateVoices expect it to be held already, because a std::mutex cannot be locked
 * twice by one thread.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

using audio_detail::Voice;
using audio_detail::Voices;

namespace {

// Sets finished before erasing, so another holder of the shared pointer also sees the voice as
// over. A null voice is ignored, which lets callers pass main_ unchecked.
void Remove(const std::shared_ptr<Voice>& v) {
    if (!v) return;
    v->finished = true;
    std::erase(Voices().voices, v);
}

} // namespace

AudioSource::AudioSource() {
    audio_detail::RegisterSource(this);
}

// The list shares ownership of the voices, so they would stay on it after the source is gone if
// they were not dropped here.
AudioSource::~AudioSource() {
    audio_detail::UnregisterSource(this);
    std::lock_guard lock(Voices().mutex);
    DropVoices();
}

void AudioSource::DropVoices() {
    Remove(main_);
    main_.reset();
    for (auto& o : oneShots_)
        Remove(o.voice);
    oneShots_.clear();
    playingClip_ = nullptr;
}

// Needs a non-null clip. The voice shares the clip's samples and is on the list at once with gains
// of 1, so callers run UpdateVoices before they release the lock.
std::shared_ptr<Voice> AudioSource::NewVoice(AudioClip* c) {
    auto v = std::make_shared<Voice>();
    v->clip = c->data();
    v->pitch = std::clamp(pitch, 0.0f, 3.0f);
    v->ownerSlot = HandleSlot();
    v->ownerGeneration = HandleGeneration();
    Voices().voices.push_back(v);
    return v;
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

// Replaces the main voice and leaves the one-shots alone. The old voice goes before the clip is
// checked, so playing with no clip or an empty one still silences what was running.
void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    Audio::Start();
    std::lock_guard lock(Voices().mutex);
    Remove(main_);
    main_.reset();
    playingClip_ = nullptr;
    if (!clip || clip->empty()) return; // nothing to hear; a missing file was logged when it loaded
    main_ = NewVoice(clip);
    main_->loop = loop;
    // A voice is not audible while its delay is above 0; a negative delay starts it at once.
    main_->delay = std::max(0.0f, delaySeconds);
    // Must be set before UpdateVoices, which drops a main voice whose clip differs from
    // playingClip_.
    playingClip_ = clip;
    UpdateVoices();
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    if (!oneShotClip) {
        Log::Warning("PlayOneShot was called with no clip", this);
        return;
    }
    if (oneShotClip->empty()) return;
    Audio::Start();
    std::lock_guard lock(Voices().mutex);
    // The scale has a floor of 0 but no ceiling, so 2 doubles the level. One-shot voices keep loop
    // false, whatever the source's loop field says.
    oneShots_.push_back({NewVoice(oneShotClip), std::max(0.0f, volumeScale)});
    UpdateVoices();
}

void AudioSource::Stop() {
    std::lock_guard lock(Voices().mutex);
    DropVoices();
}

// Marks only the voices that exist now; one started later begins unpaused.
void AudioSource::Pause() {
    std::lock_guard lock(Voices().mutex);
    if (main_) main_->paused = true;
    for (auto& o : oneShots_)
        o.voice->paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(Voices().mutex);
    if (main_) main_->paused = false;
    for (auto& o : oneShots_)
        o.voice->paused = false;
}

// Ignores the delay, so a voice still waiting to start counts as playing.
bool AudioSource::isPlaying() const {
    std::lock_guard lock(Voices().mutex);
    auto playing = [](const std::shared_ptr<Voice>& v) { return v && !v->finished && !v->paused; };
    if (playing(main_)) return true;
    for (auto& o : oneShots_)
        if (playing(o.voice)) return true;
    return false;
}

// Positions are kept in clip frames: 22050 frames into a 44100 Hz clip gives 0.5 seconds.
float AudioSource::time() const {
    std::lock_guard lock(Voices().mutex);
    if (!main_ || main_->finished || !main_->clip || main_->clip->frequency <= 0) return 0.0f;
    return static_cast<float>(main_->position / main_->clip->frequency);
}

// Does nothing without a main voice, so a time set before Play is not remembered.
void AudioSource::SetTime(float seconds) {
    std::lock_guard lock(Voices().mutex);
    if (!main_ || !main_->clip) return;
    const double frames = static_cast<double>(main_->clip->frames());
    // Stops at the last frame and does not wrap, even for a loop: 5 seconds into a 44100 Hz clip
    // of 88200 frames gives 88199.
    main_->position =
        std::clamp(static_cast<double>(seconds) * main_->clip->frequency, 0.0, std::max(0.0, frames - 1));
}

void AudioSource::OnEnable() {
    Audio::Start();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::UpdateVoices() {
    // Called with the voice list locked.
    std::erase_if(oneShots_, [](const OneShot& o) { return o.voice->finished; });
    if (main_ && (main_->finished || clip != playingClip_)) {
        // A finished clip is done; a swapped clip stops the old one, as the next Play starts
        // the new one.
        Remove(main_);
        main_.reset();
        playingClip_ = nullptr;
    }
    if (!main_ && oneShots_.empty()) return;

    // Muting only zeroes the gain; the voices keep moving, so unmuting resumes further along.
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->EffectiveGain();
    gain *= audio_detail::MasterVolume();

    // Flat sources sit in the middle; positioned ones fall off with distance and pan toward
    // the side of the listener they are on. spatialBlend mixes the two.
    float left = 1.0f, right = 1.0f;
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        // With no listener the source stays centred and does not fall off with distance.
        if (AudioListener* listener = AudioListener::current()) {
            const glm::vec3 offset = transform()->position() - listener->transform()->position();
            const float distance = glm::length(offset);
            // The 0.01 floor keeps the division below away from zero, and the inner max keeps the
            // clamp's bounds in order when maxDistance is below minDistance.
            const float minD = std::max(0.01f, minDistance);
            const float d = std::clamp(distance, minD, std::max(minD, maxDistance));
            // With minDistance 1, a source 4 units away plays at 0.25.
            const float attenuation = minD / d;
            float pan = 0.0f;
            // The dot product runs from -1 (left) to 1 (right); a source on top of the listener
            // has no direction and stays centred.
            if (distance > 1e-4f) pan = glm::dot(offset / distance, listener->transform()->right());
            pan *= blend;
            // Pan 0 gives 45 degrees and a level of 1 on both sides. Pan 0.5 gives 67.5 degrees:
            // left is about 0.54, and right would be 1.31 but is capped at 1.
            const float angle = (pan + 1.0f) * Mathf::PI / 4.0f;
            left = std::min(1.0f, std::sqrt(2.0f) * std::cos(angle));
            right = std::min(1.0f, std::sqrt(2.0f) * std::sin(angle));
            // Blend 0.5 with attenuation 0.25 gives 0.625.
            gain *= 1.0f + (attenuation - 1.0f) * blend;
        }
    }
    const float p = std::clamp(pitch, 0.0f, 3.0f);
    if (main_) {
        main_->gainLeft = gain * left;
        main_->gainRight = gain * right;
        main_->pitch = p;
        main_->loop = loop;
    }
    for (auto& o : oneShots_) {
        o.voice->gainLeft = gain * left * o.volumeScale;
        o.voice->gainRight = gain * right * o.volumeScale;
        o.voice->pitch = p;
    }
}

} // namespace engine

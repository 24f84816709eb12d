/*
 * Holds the audio state shared by the whole process and drives it from the frame loop. Sources and
 * listeners are kept in plain lists, while voices live in a list that the device also mixes, so
 * voices and holdAll are accessed here under list.mutex. A frame's start moves time on, drops dead
 * voices and refreshes gains; its end refreshes gains again. Without a device the same frame steps
 * keep voices moving silently.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace audio_detail {
namespace {

constexpr int kNullDeviceRate = 48000;

struct System : EngineModule {
    VoiceList list;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    float masterVolume = 1.0f;
    bool registered = false;
    bool device = false;
    int deviceRate = kNullDeviceRate;

    // The SDL thread must not outlive the list it mixes.
    ~System() override {
        if (device) CloseSdlDevice();
    }

    // Takes list.mutex itself, so OnFrameBegin and MixForTests call it outside their own locks.
    void UpdateGains() {
        std::lock_guard lock(list.mutex);
        for (AudioSource* s : sources)
            if (s->HasAwoken()) s->UpdateVoices();
    }

    void OnFrameBegin() override {
        {
            std::lock_guard lock(list.mutex);
            // A global pause stops both positions and delays, but the sweep below still removes
            // voices.
            if (!list.holdAll) {
                // The null device's clock is the frame's: positions move by the time that has
                // passed since the last frame.
                if (!device) list.Advance(Time::unscaledDeltaTime());
                // Delays run on scaled time, with or without a device: at half time scale a frame
                // of 0.02 s takes 0.01 s off a delay, stopping at 0.
                const double scaled = Time::deltaTime();
                for (auto& v : list.voices)
                    if (v->delay > 0 && !v->paused) v->delay = std::max(0.0, v->delay - scaled);
            }
            // The generation is checked along with the slot, so a new object in a reused slot does
            // not pass for the old owner.
            std::erase_if(list.voices, [](const std::shared_ptr<Voice>& v) {
                return v->finished || !ObjectTable::Alive(v->ownerSlot, v->ownerGeneration);
            });
        }
        UpdateGains();
    }

    // Changes made during the frame (volume, positions after LateUpdate) reach the device
    // before it mixes the next stretch.
    void OnFrameEnd() override { UpdateGains(); }
};

// Built on first use, so a listener constructed during static initialization already finds its
// list.
System& Sys() {
    static System s;
    return s;
}

} // namespace

VoiceList& Voices() {
    return Sys().list;
}
void RegisterSource(AudioSource* source) {
    Sys().sources.push_back(source);
}
void UnregisterSource(AudioSource* source) {
    std::erase(Sys().sources, source);
}
void RegisterListener(AudioListener* listener) {
    Sys().listeners.push_back(listener);
}
void UnregisterListener(AudioListener* listener) {
    std::erase(Sys().listeners, listener);
}
const std::vector<AudioListener*>& Listeners() {
    return Sys().listeners;
}
float& MasterVolume() {
    return Sys().masterVolume;
}

} // namespace audio_detail

using audio_detail::Sys;

// May be called again: the module is added once and an open device is kept. False means only that
// a requested device did not open; the module stays registered, so silent playback goes on.
bool Audio::Start(AudioOutput output) {
    auto& s = Sys();
    if (!s.registered) {
        s.registered = true;
        FrameLoop::AddModule(&s);
    }
    if (output == AudioOutput::NullDevice || s.device) return true;
    int rate = 0;
    std::string error;
    if (!audio_detail::OpenSdlDevice(&s.list, rate, error)) {
        Log::Warning("Audio: no sound device (" + error + "); playing silently");
        return false;
    }
    // From here on OnFrameBegin leaves advancing the positions to the device.
    s.device = true;
    s.deviceRate = rate;
    return true;
}

// Voices and registered sources stay in their lists, and the cleared flags let Start run again.
void Audio::Stop() {
    auto& s = Sys();
    if (s.device) {
        audio_detail::CloseSdlDevice();
        s.device = false;
        s.deviceRate = audio_detail::kNullDeviceRate;
    }
    if (s.registered) {
        s.registered = false;
        FrameLoop::RemoveModule(&s);
    }
}

bool Audio::hasDevice() {
    return Sys().device;
}
int Audio::outputSampleRate() {
    return Sys().deviceRate;
}

std::size_t Audio::VoiceCount() {
    auto& s = Sys();
    std::lock_guard lock(s.list.mutex);
    return s.list.voices.size();
}

void Audio::MixForTests(float* out, int frames, int sampleRate) {
    auto& s = Sys();
    // The buffer must hold two floats per frame, so 480 frames clear 960. With an open device or a
    // global pause this silence is the result.
    std::fill(out, out + 2 * frames, 0.0f);
    if (s.device) return;
    s.UpdateGains();
    std::lock_guard lock(s.list.mutex);
    if (!s.list.holdAll) s.list.Mix(out, frames, sampleRate);
}

// ---- AudioListener ----

AudioListener::AudioListener() {
    audio_detail::RegisterListener(this);
}
AudioListener::~AudioListener() {
    audio_detail::UnregisterListener(this);
}

// Listeners are kept in order of construction, so the oldest usable one wins.
AudioListener* AudioListener::current() {
    for (AudioListener* l : audio_detail::Listeners())
        if (!l->IsDestroyRequested() && l->isActiveAndEnabled()) return l;
    return nullptr;
}

float AudioListener::volume() {
    return audio_detail::MasterVolume();
}
void AudioListener::SetVolume(float v) {
    audio_detail::MasterVolume() = std::clamp(v, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    auto& list = audio_detail::Voices();
    std::lock_guard lock(list.mutex);
    return list.holdAll;
}

void AudioListener::SetPause(bool paused) {
    auto& list = audio_detail::Voices();
    std::lock_guard lock(list.mutex);
    list.holdAll = paused;
}

} // namespace engine

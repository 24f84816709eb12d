/*
 * Sets up named test sounds and reports what the audio system plays by reading its voice list
 * under that list's lock. The static queries look at the voices of this moment, while the Started
 * counts come from the record that Look builds up frame by frame. A voice that starts and is
 * dropped between two looks is therefore not counted, unless a test calls Look itself in between.
 */
#include "tests/support/SceneAudio.h"

#include "engine/audio/AudioVoices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <mutex>

namespace testing_support {

using engine::audio_detail::Voice;
using engine::audio_detail::Voices;

namespace {

// Compares the ownership of the two handles, not addresses. This still works once the voice is
// gone, so a new voice is not taken for an ended one even if it lands at the same address.
bool SameVoice(const std::weak_ptr<Voice>& a, const std::shared_ptr<Voice>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool OwnedBy(const Voice& v, const engine::AudioSource* source) {
    return source && v.ownerSlot == source->HandleSlot() && v.ownerGeneration == source->HandleGeneration();
}

bool Plays(const Voice& v, const engine::AudioClip* clip) {
    return clip && v.clip && v.clip == clip->data();
}

// The test runs with the voices locked, so the list cannot change during the count; keep it to
// reading the voice.
template <class Test> int CountNow(Test test) {
    std::lock_guard lock(Voices().mutex);
    return static_cast<int>(std::count_if(Voices().voices.begin(), Voices().voices.end(),
                                          [&](const std::shared_ptr<Voice>& v) { return test(*v); }));
}

} // namespace

game::AudioManager* MakeAudio(std::initializer_list<const char*> soundNames) {
    engine::BuildScope scope;
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    for (const char* name : soundNames)
        audio->sounds.push_back(NamedAudio<game::Sound>(name));
    return audio;
}

engine::AudioClip* NamedClip(const char* name) {
    if (game::AudioManager* audio = game::AudioManager::Instance())
        for (const game::Sound& s : audio->sounds)
            if (s.name == name) return s.clip;
    return nullptr;
}

void VoiceWatch::Look() {
    std::lock_guard lock(Voices().mutex);
    // The sample pointer is kept only for comparison, never read through, since the voice may let
    // go of its clip later. A voice without a clip is recorded with null, which Started never
    // matches.
    for (const std::shared_ptr<Voice>& v : Voices().voices)
        if (std::none_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return SameVoice(s.voice, v); }))
            seen_.push_back({v, v->clip.get(), v->ownerSlot, v->ownerGeneration});
}

int VoiceWatch::Started(const engine::AudioClip* clip) const {
    return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) {
        return clip && clip->data() && s.samples == clip->data().get();
    }));
}

int VoiceWatch::StartedOn(const engine::AudioSource* source) const {
    return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) {
        return source && s.ownerSlot == source->HandleSlot() &&
               s.ownerGeneration == source->HandleGeneration();
    }));
}

int VoiceWatch::Audible(const engine::AudioClip* clip) {
    return CountNow([&](const Voice& v) { return Plays(v, clip) && v.Audible(); });
}

bool VoiceWatch::Audible(const engine::AudioSource* source) {
    return CountNow([&](const Voice& v) { return OwnedBy(v, source) && v.Audible(); }) > 0;
}

// Unlike Audible, this asks only that the voice is not finished, so one that is paused or still
// waiting out its delay counts as held.
bool VoiceWatch::Holds(const engine::AudioSource* source, const engine::AudioClip* clip) {
    return CountNow([&](const Voice& v) { return OwnedBy(v, source) && Plays(v, clip) && !v.finished; }) > 0;
}

VoiceWatch* WatchVoices() {
    return engine::GameObject::Create("Voice Watch")->AddComponent<VoiceWatch>();
}

} // namespace testing_support

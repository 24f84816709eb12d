#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine::audio_detail {
struct Voice;
}

namespace game {
class AudioManager;
} // namespace game

namespace testing_support {

// A named effect or track (game::Sound or game::Music) with a tone of its own, `seconds` long.
template <class Entry> Entry NamedAudio(const char* name, float seconds = 0.5f) {
    Entry entry;
    entry.name = name;
    engine::SynthSettings synth;
    synth.Length = seconds;
    entry.clip = engine::AudioClip::Synthesize(name, synth);
    return entry;
}

// The scene's named sounds: an audio manager on an "Audio" object with a half-second synthetic
// clip for each name, set before its creation step makes their sources.
game::AudioManager* MakeAudio(std::initializer_list<const char*> soundNames);

// The clip of the scene audio manager's first effect of that name; none without either.
engine::AudioClip* NamedClip(const char* name);

// What the audio system itself plays, read from its voices (headless: the null device's), not
// from what the game asked for. A watcher in the scene notes every voice held at the end of each
// frame; Look notes them at once (right after a call, before a frame). Each voice is counted
// once, however long it plays; a restart of a source is a new voice.
class VoiceWatch : public engine::Behaviour {
public:
    // Voices started with `clip`, or on `source`, since the watch began.
    int Started(const engine::AudioClip* clip) const;
    int StartedOn(const engine::AudioSource* source) const;
    // The clip's voices now running, heard (not paused, not waiting a delay), on any source.
    static int Audible(const engine::AudioClip* clip);
    // The voice now on a source, if any: what it plays and whether it is heard.
    static bool Audible(const engine::AudioSource* source);
    static bool Holds(const engine::AudioSource* source, const engine::AudioClip* clip);

    void Look();
    void LateUpdate() override { Look(); }

private:
    // What a voice was when first seen; the weak handle keeps its identity after it ends.
    struct Seen {
        std::weak_ptr<engine::audio_detail::Voice> voice;
        const void* samples;
        std::uint32_t ownerSlot, ownerGeneration;
    };
    std::vector<Seen> seen_;
};

// A watcher on an object of its own in the active scene.
VoiceWatch* WatchVoices();

} // namespace testing_support

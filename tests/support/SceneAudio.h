#pragma once

#include "engine/audio/AudioClip.h"

#include <initializer_list>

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

} // namespace testing_support

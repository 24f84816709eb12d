#pragma once

#include <initializer_list>

namespace game {
class AudioManager;
} // namespace game

namespace testing_support {

// The scene's named sounds: an audio manager on an "Audio" object with a half-second synthetic
// clip for each name, set before its creation step makes their sources.
game::AudioManager* MakeAudio(std::initializer_list<const char*> soundNames);

} // namespace testing_support

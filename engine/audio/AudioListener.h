#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the world is heard from: the first active and enabled listener. Without one, every
// source sounds flat (as 2D).
class AudioListener : public Behaviour {
public:
    AudioListener();
    ~AudioListener() override;

    static AudioListener* current();
    // Master level of everything heard, 0..1.
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    // Holds every voice (the game paused); play positions stand still.
    static void SetPause(bool paused);
};

} // namespace engine

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// A one-off effect object: plays a clip on its own audio source and removes its object once
// the clip has been heard out.
class SoundFX : public engine::Behaviour {
public:
    SoundFX() { SetFramePhases(0); }

    engine::Ref<engine::AudioSource> audioSource;

    // With no clip (or no source) there is nothing to wait for: the object goes at once.
    void Play(engine::AudioClip* clip);
};

} // namespace game

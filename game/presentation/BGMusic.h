#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Background music on the audio source of its own object, one clip at a time.
class BGMusic : public engine::Behaviour {
public:
    BGMusic() { SetFramePhases(0); }

    // Puts the clip on the source and plays it from the start.
    void ChangeBGMusic(engine::AudioClip* clip);

    void Start() override;

private:
    engine::Ref<engine::AudioSource> _source;
};

} // namespace game

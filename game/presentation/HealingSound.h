#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// The sound of a heal in hand: plays from its start until it is finished or interrupted.
class HealingSound : public engine::Behaviour {
public:
    HealingSound() { SetFramePhases(0); }

    engine::Ref<engine::AudioSource> healingAudioSource;

    // Without a source these write 12 and 1 to the log, and nothing else happens.
    void StartHealingSound();
    void StopHealingSound();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game

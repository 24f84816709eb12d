#pragma once

#include "engine/core/Component.h"

namespace game {

class EnemyHealth;
class RagdollController;

// Makes an enemy's body fall limp when it dies.
class EnemyRagdollOnDeath : public engine::Behaviour {
public:
    EnemyRagdollOnDeath() { SetFramePhases(0); }

    engine::Ref<EnemyHealth> enemyHealth;
    engine::Ref<RagdollController> ragdollController;

    // Subscribes at the first frame, after the creation-time listeners (the zombie, the switches).
    void Start() override;

private:
    void HandleDied();
};

} // namespace game

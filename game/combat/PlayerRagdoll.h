#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerHealth;
class RagdollController;

// The player's body falls limp at the final death and stands again, at its rest pose, at respawn.
class PlayerRagdoll : public engine::Behaviour {
public:
    PlayerRagdoll() { SetFramePhases(0); }

    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<RagdollController> ragdollController;

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleUnAlive();
    void HandleRespawn();
};

} // namespace game

/*
 * Follows the player's health events: the final death makes the body limp, and a respawn restores
 * it. Both listeners are added at creation and removed together at destruction.
 */
#include "game/combat/PlayerRagdoll.h"

#include "game/combat/RagdollController.h"
#include "game/player/PlayerHealth.h"

namespace game {

void PlayerRagdoll::Awake() {
    if (PlayerHealth* h = playerHealth.Get()) {
        h->OnUnAliveEvent.AddListener(this, &PlayerRagdoll::HandleUnAlive);
        h->OnRespawnEvent.AddListener(this, &PlayerRagdoll::HandleRespawn);
    }
}

void PlayerRagdoll::OnDestroy() {
    if (PlayerHealth* h = playerHealth.Get()) {
        h->OnUnAliveEvent.RemoveListener(this, &PlayerRagdoll::HandleUnAlive);
        h->OnRespawnEvent.RemoveListener(this, &PlayerRagdoll::HandleRespawn);
    }
}

void PlayerRagdoll::HandleUnAlive() {
    if (RagdollController* ragdoll = ragdollController.Get()) ragdoll->EnableRagdoll();
}

void PlayerRagdoll::HandleRespawn() {
    if (RagdollController* ragdoll = ragdollController.Get()) {
        // The ragdoll is switched off before the root is put back, so the reset acts on a body
        // that is no longer limp.
        ragdoll->DisableRagdoll();
        ragdoll->ResetRootPosition();
    }
}

} // namespace game

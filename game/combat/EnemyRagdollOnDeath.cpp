/*
 * Passes the enemy's death event on to the ragdoll; if either reference is unset, the body simply
 * stays as it is.
 */
#include "game/combat/EnemyRagdollOnDeath.h"

#include "game/combat/EnemyHealth.h"
#include "game/combat/RagdollController.h"

namespace game {

void EnemyRagdollOnDeath::Start() {
    if (EnemyHealth* h = enemyHealth.Get()) h->OnDied.AddListener(this, &EnemyRagdollOnDeath::HandleDied);
}

void EnemyRagdollOnDeath::HandleDied() {
    if (RagdollController* ragdoll = ragdollController.Get()) ragdoll->EnableRagdoll();
}

} // namespace game

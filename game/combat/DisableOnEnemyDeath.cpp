/*
 * Deactivates the listed objects when the referenced enemy reports its death; the listener added
 * at creation is taken off again at destruction, while the health still exists.
 */
#include "game/combat/DisableOnEnemyDeath.h"

#include "game/combat/EnemyHealth.h"
#include "game/toolkit/StaticFunctions.h"

namespace game {

void DisableOnEnemyDeath::Awake() {
    if (EnemyHealth* h = health.Get()) h->OnDied.AddListener(this, &DisableOnEnemyDeath::HandleDied);
}

void DisableOnEnemyDeath::OnDestroy() {
    if (EnemyHealth* h = health.Get()) h->OnDied.RemoveListener(this, &DisableOnEnemyDeath::HandleDied);
}

void DisableOnEnemyDeath::HandleDied() {
    StaticFunctions::SetActive(disableTargets, false);
}

} // namespace game

/*
 * Turns an enemy's death into a disabled target, which then reports itself to its listeners.
 */
#include "game/combat/TurretTarget.h"

#include "game/combat/EnemyHealth.h"

namespace game {

void TurretTarget::Awake() {
    if (EnemyHealth* health = enemyHealth.Get()) health->OnDied.AddListener(this, &TurretTarget::HandleDied);
}

void TurretTarget::OnDisable() {
    // Passes itself, so one listener method can serve many targets.
    OnDisableEvent.Invoke(this);
}

void TurretTarget::OnDestroy() {
    if (EnemyHealth* health = enemyHealth.Get()) health->OnDied.RemoveListener(this, &TurretTarget::HandleDied);
}

void TurretTarget::HandleDied() {
    SetEnabled(false);
}

} // namespace game

/*
 * Multiplies a hit before forwarding it, so 20 at a multiplier of 2 costs 40; without an enemy,
 * hits are dropped.
 */
#include "game/combat/EnemyHealthCollider.h"

#include "game/combat/EnemyHealth.h"

namespace game {

void EnemyHealthCollider::TakeDamage(float damage) {
    if (EnemyHealth* owner = enemyHealth.Get()) owner->TakeDamage(damage * damageMultiplier);
}

engine::GameObject* EnemyHealthCollider::GetDamageableObject() {
    EnemyHealth* owner = enemyHealth.Get();
    return owner ? owner->gameObject() : gameObject();
}

} // namespace game

#pragma once

#include "game/combat/IDamageable.h"
#include "engine/core/Component.h"

namespace game {

class EnemyHealth;

// A hitbox: scales what reaches it (after the pipeline's processors) and passes it to its enemy.
// Every hitbox of one enemy answers explosions with the enemy's object, so an explosion hits it once.
class EnemyHealthCollider : public engine::Behaviour, public IDamageableByExplosion {
public:
    EnemyHealthCollider() { SetFramePhases(0); }

    engine::Ref<EnemyHealth> enemyHealth;
    float damageMultiplier = 0.0f;

    void TakeDamage(float damage) override;
    engine::GameObject* GetDamageableObject() override;
};

} // namespace game

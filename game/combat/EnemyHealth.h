#pragma once

#include "game/combat/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class EnemyHealthbar;

// An enemy's hit points. Reached by the damage pipeline and explosions directly or through its
// hitboxes (EnemyHealthCollider). Dies once, at 0 or below, and ignores every later hit.
class EnemyHealth : public engine::Behaviour, public IDamageableByExplosion {
public:
    EnemyHealth() { SetFramePhases(0); }

    float maxHelth = 100.0f;
    // Filled at creation (or by a hit that comes before it), so a hit in the creation frame does
    // not find it empty.
    float currentHealth = 0.0f;
    engine::Ref<EnemyHealthbar> healthbar;
    // Once, at death, while IsDead still reads false; listeners run in subscription order.
    engine::Event<> OnDied;
    // After every accepted hit.
    engine::Event<> OnTakeDamage;

    bool IsDead() const { return isDead; }

    // A non-finite amount is refused with a log line (it would leave the enemy unkillable).
    void TakeDamage(float damage) override;
    engine::GameObject* GetDamageableObject() override { return gameObject(); }

    void Awake() override;

private:
    void FillHealthOnce();
    void Die();

    bool isDead = false;
    bool _healthFilled = false;
};

} // namespace game

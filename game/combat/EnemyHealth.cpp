/*
 * Takes hits until the health is used up, updating the bar and telling listeners on the way. With
 * 100 points, two hits of 60 leave 40 and then -20, which runs Die.
 */
#include "game/combat/EnemyHealth.h"

#include "game/combat/EnemyHealthbar.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace game {

void EnemyHealth::Awake() {
    FillHealthOnce();
}

void EnemyHealth::FillHealthOnce() {
    // Without this flag, an Awake that follows an early hit would refill the health and undo it.
    if (_healthFilled) return;
    currentHealth = maxHelth;
    _healthFilled = true;
}

void EnemyHealth::TakeDamage(float damage) {
    if (isDead) return;
    // A NaN would survive each later subtraction and never satisfy the death test.
    if (!std::isfinite(damage)) {
        engine::Log::Warning("Enemy '" + gameObject()->name + "' ignored a hit of " + engine::ToString(damage), this);
        return;
    }
    FillHealthOnce(); // a hit while its template is still being built
    EnemyHealthbar* bar = healthbar.Get();
    if (bar) bar->Show();
    currentHealth -= damage;
    if (bar) bar->UpdateHealthBar(currentHealth, maxHelth); // below 0 shows an empty bar
    OnTakeDamage.Invoke();
    if (currentHealth <= 0.0f) Die();
}

void EnemyHealth::Die() {
    OnDied.Invoke();
    isDead = true;
    if (EnemyHealthbar* bar = healthbar.Get()) bar->Hide();
}

} // namespace game

#include "game/combat/EnemyHealth.h"

#include "game/combat/EnemyHealthbar.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace game {

void EnemyHealth::Awake() {
    currentHealth = maxHelth;
}

void EnemyHealth::TakeDamage(float damage) {
    if (isDead) return;
    if (!std::isfinite(damage)) {
        engine::Log::Warning("Enemy '" + gameObject()->name + "' ignored a hit of " + engine::ToString(damage), this);
        return;
    }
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

/*
 * Keeps a health value and derives the alive flag from it. Damage, healing and reset all go
 * through SetHealthLeft, which stores the clamped value, raises OnHealthUpdated and then checks
 * for death; OnDamageTaken and OnHealReceived follow only after that.
 */
#include "game/player/HealthContainer.h"

#include <cmath>
#include <limits>

namespace game {

void HealthContainer::SetHealthLeft(float value) {
    if (value > _maxHealth || isInvincible)
        _healthLeft = _maxHealth;
    else
        _healthLeft = value < 0.0f ? 0.0f : value;
    OnHealthUpdated.Invoke();
    UpdateAliveStateIfAlive();
}

void HealthContainer::UpdateAliveStateIfAlive() {
    if (!_isAlive) return;
    _isAlive = _healthLeft > 0.0f;
    if (!_isAlive) OnUnAlive.Invoke();
}

void HealthContainer::TakeDamage(float damage, DamageData data) {
    // Written as a negated comparison so that NaN is refused along with zero and negative damage.
    if (!(damage > 0.0f) || IsDead()) return;
    // With 30 health, a multiplier of 2 and 20 damage the value passed is -10, which is stored as
    // 0 and ends in OnUnAlive.
    SetHealthLeft(_healthLeft - _damageMultiplier * damage);
    _lastDamageData = data;
    OnDamageTaken.Invoke();
}

void HealthContainer::GetHealed(float amount) {
    if (!(amount > 0.0f) || IsDead()) return;
    SetHealthLeft(_healthLeft + amount);
    OnHealReceived.Invoke();
}

void HealthContainer::ResetHealth() {
    // Set before the assignment, because UpdateAliveStateIfAlive leaves a dead container dead.
    _isAlive = true;
    _maxHealth = maxHealthOnStart;
    SetHealthLeft(_maxHealth);
    _isAlive = _healthLeft > 0.0f;
}

void HealthContainer::Kill(bool ignoreInvincible) {
    if (ignoreInvincible || !isInvincible) ForceKill();
}

void HealthContainer::ForceKill() {
    // Must come first: while invincible, SetHealthLeft would answer the damage by filling health
    // to the maximum. Invincibility stays off afterwards.
    isInvincible = false;
    TakeDamage(std::numeric_limits<float>::max());
}

} // namespace game

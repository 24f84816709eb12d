#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

struct DamageData {
    bool IsHeadshot = false;
};

// A health value between 0 and a maximum, with a damage multiplier, invincibility and an alive
// flag. Alive with full health from its first frame; dead once an assignment leaves it at 0,
// and alive again only through ResetHealth.
class HealthContainer : public engine::Behaviour {
public:
    // Once, on the change from alive to dead (from inside the assignment that caused it).
    engine::Event<> OnUnAlive;
    // After every accepted hit, a lethal one included (after OnUnAlive).
    engine::Event<> OnDamageTaken;
    engine::Event<> OnHealReceived;
    // On every assignment of the health value.
    engine::Event<> OnHealthUpdated;

    float maxHealthOnStart = 100.0f;
    bool isInvincible = false;

    // The only place health changes: clamped to [0, maximum] (the maximum while invincible).
    float HealthLeft() const { return _healthLeft; }
    void SetHealthLeft(float value);

    float GetHealthLeft() const { return _healthLeft; }
    float GetMaxHealth() const { return _maxHealth; }
    bool IsAlive() const { return _isAlive; }
    bool IsDead() const { return !_isAlive; }
    DamageData GetLastDamageData() const { return _lastDamageData; }
    float MaxHealthPercent() const { return _healthLeft / _maxHealth; }

    void TakeDamage(float damage) { TakeDamage(damage, DamageData{}); }
    // Ignored when not positive or when dead; the multiplier is applied unclamped.
    void TakeDamage(float damage, DamageData data);
    void GetHealed(float amount);
    void ResetHealth();

    void SetDamageMultiplier(float multiplier) { _damageMultiplier = multiplier; }
    void SetIsInvincible(bool invincible) { isInvincible = invincible; }
    void ToggleInvincibility() { isInvincible = !isInvincible; }
    void Kill(bool ignoreInvincible);
    void ForceKill();
    void UpdateAliveState() { _isAlive = _healthLeft > 0.0f; }
    void UpdateAliveStateIfAlive();

    void Start() override { ResetHealth(); }

private:
    float _damageMultiplier = 1.0f;
    DamageData _lastDamageData;
    bool _isAlive = false;
    float _maxHealth = 0.0f;
    float _healthLeft = 0.0f;
};

} // namespace game

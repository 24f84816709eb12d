/*
 * Pairs a countdown, lowered in Update and refilled by damage, with a routine that heals only when
 * the countdown has run out.
 */
#include "game/player/PassiveHealing.h"

#include "game/player/HealthContainer.h"
#include "engine/core/Time.h"

namespace game {

void PassiveHealing::Start() {
    // Kept until destruction, not just until disable, so a hit taken while disabled still restarts
    // the wait.
    if (HealthContainer* health = healthContainer.Get())
        health->OnDamageTaken.AddListener(this, &PassiveHealing::ResetCooldown);
}

void PassiveHealing::OnDestroy() {
    if (HealthContainer* health = healthContainer.Get())
        health->OnDamageTaken.RemoveListener(this, &PassiveHealing::ResetCooldown);
}

void PassiveHealing::OnEnable() { StartRoutine(HealingLoop()); }

void PassiveHealing::OnDisable() { StopAllRoutines(); }

void PassiveHealing::Update() {
    if (_healingCooldown > 0.0f) _healingCooldown -= engine::Time::deltaTime();
}

engine::Routine PassiveHealing::HealingLoop() {
    while (true) {
        // The one-second beat does not restart with a hit: after a 5 s wait the next heal can come
        // up to about a second later.
        if (CanHeal())
            if (HealthContainer* health = healthContainer.Get()) health->GetHealed(healingSpeed);
        co_await engine::WaitForSeconds(1.0f);
    }
}

} // namespace game

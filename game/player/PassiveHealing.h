#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class HealthContainer;

// Heals the player a little every second once healDelayAfterDamage seconds have passed without a
// hit; every accepted hit restarts the wait. Off while the component is disabled; enabled again,
// it heals at once when the wait is over.
class PassiveHealing : public engine::Behaviour {
public:
    engine::Ref<HealthContainer> healthContainer;
    float healDelayAfterDamage = 5.0f;
    // Health per heal; one heal a second.
    float healingSpeed = 2.0f;

    float HealingCooldown() const { return _healingCooldown; }
    // Starts the wait again.
    void ResetCooldown() { _healingCooldown = healDelayAfterDamage; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool CanHeal() const { return _healingCooldown <= 0.0f; }
    engine::Routine HealingLoop();

    float _healingCooldown = 0.0f;
};

} // namespace game

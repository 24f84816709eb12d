#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

// For a while after any rewarded advertisement watched to the end (whoever asked for it), or
// after RestartCooldown, swaps two sets of objects: a reward button for its "wait" label.
// Scaled game time. Stops listening when destroyed, so a reloaded scene's old copy is never told.
class CooldownOnRewardedAdShown : public engine::Behaviour {
public:
    float cooldownTime = 30.0f;
    std::vector<engine::Ref<engine::GameObject>> hideDuringCooldown;
    std::vector<engine::Ref<engine::GameObject>> showDuringCooldown;

    // Button target: starts the cooldown afresh.
    void RestartCooldown();

    bool CooldownActive() const { return _cooldownActive; }
    float CooldownTimeLeft() const { return _cooldownTimeLeft; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyLists();

    bool _cooldownActive = false;
    float _cooldownTimeLeft = 0.0f;
    engine::ListenerToken completedToken_ = 0;
};

} // namespace game

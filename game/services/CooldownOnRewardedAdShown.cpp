/*
 * Counts down after a completed rewarded advertisement or a direct restart, and pushes the
 * resulting flag to two object lists. The lists are touched only at start, on a restart and at
 * expiry, not on every frame.
 */
#include "game/services/CooldownOnRewardedAdShown.h"

#include "game/services/AdsManager.h"
#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Time.h"

namespace game {

void CooldownOnRewardedAdShown::Start() {
    completedToken_ = AdsManager::OnRewardedAdCompleted.AddListener(this, [this] { RestartCooldown(); });
    ApplyLists();
}

void CooldownOnRewardedAdShown::RestartCooldown() {
    _cooldownActive = true;
    // Assigned, not added: a restart with 12 s left of a 30 s cooldown gives 30 s, not 42.
    _cooldownTimeLeft = cooldownTime;
    ApplyLists();
}

void CooldownOnRewardedAdShown::Update() {
    if (!_cooldownActive) return;
    _cooldownTimeLeft -= engine::Time::deltaTime();
    if (_cooldownTimeLeft <= 0.0f) {
        _cooldownActive = false;
        ApplyLists();
    }
}

void CooldownOnRewardedAdShown::OnDestroy() {
    if (completedToken_) AdsManager::OnRewardedAdCompleted.RemoveListener(completedToken_);
    completedToken_ = 0;
}

void CooldownOnRewardedAdShown::ApplyLists() {
    StaticFunctions::SetActive(hideDuringCooldown, !_cooldownActive);
    StaticFunctions::SetActive(showDuringCooldown, _cooldownActive);
}

} // namespace game

/*
 * Ties the toggle lists to input-mode events between enable and disable.
 */
#include "game/toolkit/ToggleIf_PcInput.h"

#include "game/toolkit/GameInputManager.h"

namespace game {

void ToggleIf_PcInput::OnEnable() {
    subscription_ = GameInputManager::OnInputUpdatedEvent.AddListener(this, &ToggleIf_PcInput::UpdateState);
    // The subscription reports only later changes, so the current mode is applied here.
    UpdateState();
}

void ToggleIf_PcInput::OnDisable() {
    GameInputManager::OnInputUpdatedEvent.RemoveListener(subscription_);
    subscription_ = 0;
}

bool ToggleIf_PcInput::ParameterIsTrue() {
    return GameInputManager::IsPcInput();
}

} // namespace game

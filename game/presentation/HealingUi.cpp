/*
 * Redraws the healing panel from the manager's current state when one of its events fires, rather
 * than from anything the event carries. Listeners are held only while the component is enabled,
 * and enabling ends with a full refresh to catch up on events missed meanwhile.
 */
#include "game/presentation/HealingUi.h"

#include "game/player/HealingManager.h"

namespace game {

void HealingUi::OnEnable() {
    HealingManager::OnHealingStartedEvent.AddListener(this, &HealingUi::UpdateAllUI);
    HealingManager::OnHealingProgressUpdatedEvent.AddListener(this, &HealingUi::UpdateHealingProgress);
    // Stopping and finishing refresh visibility alone, so these handlers leave the image at its
    // last fill.
    HealingManager::OnHealingStoppedEvent.AddListener(this, &HealingUi::UpdateHealingInfoPanelVisibility);
    HealingManager::OnHealingFinishedEvent.AddListener(this, &HealingUi::UpdateHealingInfoPanelVisibility);
    UpdateAllUI();
}

void HealingUi::OnDisable() {
    HealingManager::OnHealingStartedEvent.RemoveListener(this, &HealingUi::UpdateAllUI);
    HealingManager::OnHealingProgressUpdatedEvent.RemoveListener(this, &HealingUi::UpdateHealingProgress);
    HealingManager::OnHealingStoppedEvent.RemoveListener(this, &HealingUi::UpdateHealingInfoPanelVisibility);
    HealingManager::OnHealingFinishedEvent.RemoveListener(this, &HealingUi::UpdateHealingInfoPanelVisibility);
}

void HealingUi::UpdateAllUI() {
    UpdateHealingInfoPanelVisibility();
    UpdateHealingProgress();
}

void HealingUi::UpdateHealingInfoPanelVisibility() {
    const HealingManager* manager = HealingManager::Instance();
    if (engine::GameObject* panel = healingInfoPanel.Get()) panel->SetActive(manager && manager->HealingActive());
}

void HealingUi::UpdateHealingProgress() {
    const HealingManager* manager = HealingManager::Instance();
    // Without a manager the fill stays as it was, whereas the visibility update treats the same
    // case as no heal and hides the panel.
    if (!manager) return;
    if (engine::Image* image = healingProgressImage.Get()) image->SetFillAmount(manager->HealingProgress());
}

} // namespace game

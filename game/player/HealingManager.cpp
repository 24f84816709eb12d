/*
 * Turns a held input into a timed heal that uses up one item. Update polls the input each frame
 * and calls TryStartHealing or StopHealing; a started heal runs as a routine that reports progress
 * and ends in FinishHealing. The _healingActive flag ties these together: it blocks a second
 * start, makes StopHealing harmless when idle, and is checked again before an item is spent. The
 * hand's update event also leads to StopHealing, so a heal cannot outlive a change of the held
 * stack.
 */
#include "game/player/HealingManager.h"

#include "game/items/HealingItemConfigExtension.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "engine/core/Time.h"

namespace game {

void HealingManager::Awake() {
    instance_.Reset(this);
    if (SelectedVolumeController* hand = selectedVolumeController.Get())
        hand->OnActiveVolumeUpdatedEvent.AddListener(this, &HealingManager::StopHealing);
}

void HealingManager::OnDestroy() {
    if (SelectedVolumeController* hand = selectedVolumeController.Get())
        hand->OnActiveVolumeUpdatedEvent.RemoveListener(this, &HealingManager::StopHealing);
}

void HealingManager::ResetStatics() {
    OnHealingStartedEvent.RemoveAllListeners();
    OnHealingFinishedEvent.RemoveAllListeners();
    OnHealingStoppedEvent.RemoveAllListeners();
    OnHealingProgressUpdatedEvent.RemoveAllListeners();
}

void HealingManager::Update() {
    Player* player = Player::Instance();
    const PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    // A missing player or controller counts as the input being let go, so a running heal is
    // stopped.
    if (controller && controller->IsHealingButtonHold)
        TryStartHealing();
    else
        StopHealing();
}

void HealingManager::TryStartHealing() {
    if (_healingActive) return;
    SelectedVolumeController* hand = selectedVolumeController.Get();
    if (!hand) return;
    const ItemsVolumePtr held = hand->GetCurrentVolume();
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(held)) return;
    const ItemConfig* kind = held->ItemInstance()->Config();
    const HealingItemConfigExtension* healing = kind ? kind->GetExtension<HealingItemConfigExtension>() : nullptr;
    if (!healing) return;
    // Set before the routine starts, because FinishHealing gives up without using the item while
    // the flag is off.
    _healingActive = true;
    StartRoutine(HealingRoutine(held, healing));
}

void HealingManager::StopHealing() {
    if (!_healingActive) return;
    StopAllRoutines();
    // The flag falls before the event, so a listener that reads HealingActive already sees the
    // heal as over.
    _healingActive = false;
    OnHealingStoppedEvent.Invoke();
}

void HealingManager::SetHealingProgress(float progress) {
    _healingProgress = progress;
    OnHealingProgressUpdatedEvent.Invoke();
}

// The stack handle is taken by value so that the routine keeps its own copy across frames; a
// reference to TryStartHealing's local would dangle after the first wait.
engine::Routine HealingManager::HealingRoutine(ItemsVolumePtr held, const HealingItemConfigExtension* healing) {
    OnHealingStartedEvent.Invoke();
    SetHealingProgress(0.0f);
    float elapsed = 0.0f;
    while (true) {
        // Tested before the time is added: a healing time of 0 finishes at once and never reaches
        // the division below. With a time of 2 s and frames of 0.5 s the progress goes 0, 0.25,
        // 0.5, 0.75, 1, and the heal finishes on the following pass.
        if (elapsed >= healing->HealingTime) {
            FinishHealing(held, *healing);
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        SetHealingProgress(elapsed / healing->HealingTime);
        co_await engine::WaitForNextFrame();
    }
}

void HealingManager::FinishHealing(const ItemsVolumePtr& held, const HealingItemConfigExtension& healing) {
    if (!_healingActive) return;
    // The unit leaves the held stack, which tells the hand, which stops this heal (stopped event).
    held->GetOne();
    // Runs even though taking the unit may already have cleared the flag through StopHealing;
    // testing the flag again here would lose the heal.
    if (PlayerHealth* health = playerHealth.Get())
        if (HealthContainer* container = health->HealthContainer.Get()) container->GetHealed(healing.HealingAmount);
    // If taking the unit did not lead to StopHealing, the flag is still on and would block the
    // next heal.
    _healingActive = false;
    OnHealingFinishedEvent.Invoke();
}

} // namespace game

/*
 * Keeps one stack as the held one and passes its dirty event on as OnActiveVolumeUpdatedEvent, so
 * listeners subscribe only here. SetNewVolume is the single place that replaces the stack, which
 * keeps _dirtyToken matched to _currentVolume. Drops and throws go through inventoryPresenter,
 * while slot changes are watched on the inventory that Start remembered.
 */
#include "game/items/inventory/SelectedVolumeController.h"

#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"

namespace game {

using ItemsVolumeExtensions::IsValid;

void SelectedVolumeController::SetNewVolume(ItemsVolumePtr newVolume) {
    // Must come before the assignment: the token belongs to the old stack, and Unfollow reaches
    // that stack through _currentVolume.
    Unfollow();
    _currentVolume = std::move(newVolume);
    if (_currentVolume)
        _dirtyToken = _currentVolume->OnBecameDirtyEvent.AddListener(
            this, [this] { OnActiveVolumeUpdatedEvent.Invoke(); });
    OnActiveVolumeUpdatedEvent.Invoke();
}

// A null inventory or a missing slot 0 empties the hand; the former stack does not stay held.
void SelectedVolumeController::SetNewVolumeFromInventory(InventoryPresenter* inputInventory) {
    InventorySlotData* slot = inputInventory ? inputInventory->GetSlotData(0) : nullptr;
    SetNewVolume(slot ? slot->ItemsVolume() : nullptr);
}

void SelectedVolumeController::ThrowOneFromSelectedVolume() {
    DropOne(true);
}

void SelectedVolumeController::DropOneFromSelectedVolume() {
    DropOne(false);
}

void SelectedVolumeController::DropOne(bool withThrow) {
    // Kept for the call: dropping may change what is held.
    const ItemsVolumePtr held = _currentVolume;
    // Validity is tested first, so an empty hand never reaches the item's config.
    if (!IsValid(held) || held->ItemInstance()->Config()->ForbidBeingDropped) return;
    if (InventoryPresenter* inventory = inventoryPresenter.Get()) inventory->DropOne(held, withThrow);
}

void SelectedVolumeController::UseSelectedVolume() {
    const ItemsVolumePtr held = _currentVolume;
    if (IsValid(held)) held->ItemInstance()->OnMainUse();
}

void SelectedVolumeController::Start() {
    // The inventory's model is made in its creation step, which has run by the first frame.
    InventoryPresenter* inventory = inventoryPresenter.Get();
    if (!inventory || !inventory->GetModel()) return;
    inventory->GetModel()->OnSlotsCountChangedEvent.AddListener(this, &SelectedVolumeController::OnSlotsCountChanged);
    // Remembered apart from inventoryPresenter, so OnDestroy unsubscribes from the inventory
    // subscribed to here even if that reference is changed later.
    _followedInventory = inventory;
}

void SelectedVolumeController::OnSlotsCountChanged() {
    InventoryPresenter* inventory = _followedInventory.Get();
    if (!_currentVolume || !inventory || !inventory->GetModel()) return;
    // Compares the stack objects themselves, so another slot with the same kind of item does not
    // count as a match.
    for (auto& slot : inventory->GetModel()->Slots())
        if (slot->ItemsVolume() == _currentVolume) return;
    SetNewVolume(nullptr);
}

void SelectedVolumeController::OnDestroy() {
    Unfollow();
    if (InventoryPresenter* inventory = _followedInventory.Get())
        if (InventoryModel* model = inventory->GetModel())
            model->OnSlotsCountChangedEvent.RemoveListener(this, &SelectedVolumeController::OnSlotsCountChanged);
}

void SelectedVolumeController::Unfollow() {
    if (_currentVolume && _dirtyToken) _currentVolume->OnBecameDirtyEvent.RemoveListener(_dirtyToken);
    _dirtyToken = 0;
}

} // namespace game

/*
 * Switches an indicator on or off by repeating the conditions of a throw each time the holder
 * reports a change, and once when enabled.
 */
#include "game/items/inventory/ThrowItemPossibleIndicator.h"

#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/GameObject.h"

namespace game {

void ThrowItemPossibleIndicator::OnEnable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.AddListener(this, &ThrowItemPossibleIndicator::Refresh);
    Refresh();
}

void ThrowItemPossibleIndicator::OnDisable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.RemoveListener(this, &ThrowItemPossibleIndicator::Refresh);
}

void ThrowItemPossibleIndicator::Refresh() {
    const SelectedVolumeController* holder = selectedVolumeController.Get();
    const ItemsVolume* held = holder ? holder->GetCurrentVolume().get() : nullptr;
    bool possible = ItemsVolumeExtensions::IsValidAndNotEmpty(held);
    // A non-null held stack implies a holder, so holder is used below without another test.
    if (possible) {
        const ItemConfig* kind = held->ItemInstance()->Config();
        const InventoryPresenter* inventory = holder->GetOperationsInventory();
        // Units in hand are not enough: SetNewVolumeFromInventory accepts any inventory, while a
        // throw goes through the operations inventory, so that one must contain the kind.
        possible = !kind->ForbidBeingDropped && inventory && inventory->ContainsItem(kind);
    }
    if (engine::GameObject* go = indicator.Get()) go->SetActive(possible);
}

} // namespace game

/*
 * Keeps groups of screen objects in step with the held item. The base class listens to the volume
 * controller while enabled and recomputes visibility on each change; the derived classes only
 * decide whether the held item qualifies.
 */
#include "game/combat/HeldItemUiToggles.h"

#include "game/items/HealingItemConfigExtension.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/RevolverItemInstance.h"
#include "game/items/inventory/ItemsVolume.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/toolkit/StaticFunctions.h"

#include <algorithm>

namespace game {

void HeldItemUiToggle::OnEnable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get()) {
        holder->OnActiveVolumeUpdatedEvent.AddListener(this, &HeldItemUiToggle::Refresh);
        // Remembers that a listener was added, so OnDisable removes only what OnEnable put there.
        _listening = true;
    }
    // The event reports later changes only, so the item already held is evaluated here.
    Refresh();
}

void HeldItemUiToggle::OnDisable() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get(); holder && _listening)
        holder->OnActiveVolumeUpdatedEvent.RemoveListener(this, &HeldItemUiToggle::Refresh);
    _listening = false;
}

void HeldItemUiToggle::Refresh() {
    const SelectedVolumeController* holder = selectedVolumeController.Get();
    const ItemsVolumePtr held = holder ? holder->GetCurrentVolume() : nullptr;
    // The order matters: Shows runs last, so its overrides can use the item instance without a
    // null check.
    const bool show = ItemsVolumeExtensions::IsValidAndNotEmpty(held) && held->ItemInstance() && Shows(*held);
    StaticFunctions::SetActive(uiObjects, show);
}

bool RevolverUi::Shows(const ItemsVolume& held) const {
    return dynamic_cast<const RevolverItemInstance*>(held.ItemInstance().get()) != nullptr;
}

bool BondageUi::Shows(const ItemsVolume& held) const {
    const ItemConfig* kind = held.ItemInstance()->Config();
    if (!kind) return false;
    // One healing extension is enough; a null entry fails the cast and is passed over.
    return std::any_of(kind->Extensions.begin(), kind->Extensions.end(), [](const ItemConfigExtension* e) {
        return dynamic_cast<const HealingItemConfigExtension*>(e) != nullptr;
    });
}

bool ItemsSpecificUi::Shows(const ItemsVolume& held) const {
    const ItemConfig* kind = held.ItemInstance()->Config();
    // Compares config pointers, so the list must hold the very same config object as the item.
    return std::find(itemConfigs.begin(), itemConfigs.end(), kind) != itemConfigs.end();
}

} // namespace game

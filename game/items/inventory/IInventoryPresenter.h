#pragma once

#include "game/items/inventory/SlotInput.h"

namespace game {

class InventoryModel;

// An inventory a slot grid can show: the player's inventory and world containers. Slot views
// send their clicks here.
class IInventoryPresenter {
public:
    virtual ~IInventoryPresenter() = default;
    // The model shown; none before the owner made it.
    virtual InventoryModel* GetModel() const = 0;
    virtual void OnSlotInput(SlotInput slotInput) = 0;
};

} // namespace game

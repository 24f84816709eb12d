#pragma once

#include "game/items/inventory/SlotInput.h"

namespace game {

// A slot grid: its slot widgets send their clicks here.
class IInventoryView {
public:
    virtual ~IInventoryView() = default;
    virtual void OnSlotInput(SlotInput slotInput) = 0;
};

// Declares the same click entry for a grid drawn in the world; nothing implements it.
class IInventory3dView {
public:
    virtual ~IInventory3dView() = default;
    virtual void OnSlotInput(SlotInput slotInput) = 0;
};

} // namespace game

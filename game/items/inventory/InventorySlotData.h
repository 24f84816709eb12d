#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "game/items/IDirtyListener.h"

namespace game {

class InventorySlotData;

// The owner of slots (the model): told when a slot's stack or selected flag changed.
class IDirtyInventorySlotListener {
public:
    virtual ~IDirtyInventorySlotListener() = default;
    virtual void OnBecomeDirty(InventorySlotData* dirtySlot) = 0;
};

// One slot of an inventory model: a fixed index and its own stack, created empty with the slot
// as its owner and never replaced, so code keeping the stack (the held stack) keeps seeing this
// slot's contents. When the slot goes (the model shrinks or dies) the stack forgets it, so a
// stack kept elsewhere never calls into a dead slot.
class InventorySlotData : public IDirtyListener {
public:
    InventorySlotData(int index, IDirtyInventorySlotListener* listener);
    // A slot whose stack is capped at `stackSizeLimit` units whatever the kind allows.
    InventorySlotData(int index, IDirtyInventorySlotListener* listener, bool stackSizeLimited,
                      int stackSizeLimit);
    InventorySlotData(const InventorySlotData&) = delete;
    InventorySlotData& operator=(const InventorySlotData&) = delete;
    ~InventorySlotData() override;

    int Index() const { return _index; }
    const ItemsVolumePtr& ItemsVolume() const { return _itemsVolume; }
    bool IsSelected() const { return _isSelected; }

    // Sets the flag and tells the model (changed or not).
    void SetSelected(bool isSelected);
    // From the slot's stack: tells the model.
    void OnBecomeDirty() override;

private:
    int _index;
    ItemsVolumePtr _itemsVolume;
    bool _isSelected = false;
    IDirtyInventorySlotListener* _listener;
};

} // namespace game

/*
 * Ties a slot and its stack together in both directions: the stack reports its changes to the
 * slot, and the slot passes them on, with changes of its own selected flag, to the listener it was
 * built with.
 */
#include "game/items/inventory/InventorySlotData.h"

namespace game {

InventorySlotData::InventorySlotData(int index, IDirtyInventorySlotListener* listener)
    : _index(index), _itemsVolume(std::make_shared<::game::ItemsVolume>(this)), _listener(listener) {}

InventorySlotData::InventorySlotData(int index, IDirtyInventorySlotListener* listener, bool stackSizeLimited,
                                     int stackSizeLimit)
    : _index(index),
      _itemsVolume(std::make_shared<::game::ItemsVolume>(this, stackSizeLimited, stackSizeLimit)),
      _listener(listener) {}

InventorySlotData::~InventorySlotData() {
    // The stack is shared and can outlive the slot, which would leave it calling a destroyed
    // listener.
    if (_itemsVolume && _itemsVolume->_listener == this) _itemsVolume->_listener = nullptr;
}

void InventorySlotData::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    if (_listener) _listener->OnBecomeDirty(this);
}

void InventorySlotData::OnBecomeDirty() {
    if (_listener) _listener->OnBecomeDirty(this);
}

} // namespace game

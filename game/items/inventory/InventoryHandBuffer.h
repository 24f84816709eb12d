#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "engine/core/Component.h"

namespace game {

class HandBufferView;
class IInventoryPresenter;

// Where a stack in the hand buffer came from.
struct ItemsVolumeSource {
    IInventoryPresenter* Presenter = nullptr;
    int SlotIndex = 0;
};

// A cursor buffer for drag-style moves between grids: one stack carried under the pointer and
// the slot it came from. Nothing in the game drags yet; every transfer moves whole stacks by
// click (ContainersManager).
class InventoryHandBuffer : public engine::Behaviour {
public:
    engine::Ref<HandBufferView> _view;

    const ItemsVolumePtr& Content() const { return _content; }
    bool IsEmpty() const { return _content->Count() <= 0; }
    const ItemsVolumeSource& Source() const { return _source; }

    // Remembers the source and puts the stack into the buffer. A leftover (a stack of another
    // kind swaps) is logged as an error and goes no further.
    void Put(ItemsVolumeSource source, ItemsVolumePtr itemsVolume);
    // As above, from the remembered source.
    void Put(ItemsVolumePtr itemsVolume);
    // The whole content, leaving the buffer empty.
    ItemsVolumePtr GetAll();
    // Forgets the source and empties the buffer.
    void Clear();
    // Does nothing: nothing carries a stack back yet.
    void ReturnToSource() {}

private:
    void Redraw();

    ItemsVolumePtr _content = std::make_shared<ItemsVolume>();
    ItemsVolumeSource _source;
};

} // namespace game

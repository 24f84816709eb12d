/*
 * Holds one stack in _content and keeps its view in step: both forms of Put end in Redraw, while
 * GetAll blanks the view and hands the stack out.
 */
#include "game/items/inventory/InventoryHandBuffer.h"

#include "game/items/inventory/HandBufferView.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

void InventoryHandBuffer::Put(ItemsVolumeSource source, ItemsVolumePtr itemsVolume) {
    _source = source;
    Put(std::move(itemsVolume));
}

void InventoryHandBuffer::Put(ItemsVolumePtr itemsVolume) {
    if (ItemsVolumePtr leftover = _content->Put(std::move(itemsVolume)))
        engine::Log::Error(engine::Format("Buffer has leftovers. ID: {0}. Count: {1}", leftover->KindID(),
                                          leftover->Count()),
                           this);
    Redraw();
}

ItemsVolumePtr InventoryHandBuffer::GetAll() {
    if (HandBufferView* view = _view.Get()) view->Clear();
    return _content->GetAll();
}

void InventoryHandBuffer::Clear() {
    // GetAll alone leaves _source as it was, so a later Put without a source still counts as
    // coming from that slot. Here the source is reset too, and the stack GetAll returns is
    // discarded.
    _source = {};
    GetAll();
}

void InventoryHandBuffer::Redraw() {
    HandBufferView* view = _view.Get();
    if (!view) return;
    if (ItemsVolumeExtensions::IsValidAndNotEmpty(_content))
        view->UpdateUI(_content->ItemInstance()->Config()->InventoryIcon, _content->Count());
    else
        view->Clear();
}

} // namespace game

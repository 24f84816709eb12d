/*
 * Connects the hot-bar buttons to the controller that keeps the held stack. A click travels from
 * the slot widget to OnSlotClicked, which only asks the controller for a new stack; the marks are
 * redrawn when the controller raises its update event. Which slot is held is not stored here but
 * worked out by comparing stack pointers.
 */
#include "game/items/inventory/SelectableInventoryView.h"

#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SelectableInventorySlotView.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/inventory/SlotViewsProvider.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void SelectableInventoryView::Start() {
    if (InventoryView* view = inventoryView.Get())
        view->OnReInitializedEvent.AddListener(this, &SelectableInventoryView::CollectSlots);
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.AddListener(this, &SelectableInventoryView::RedrawMarks);
    _following = true;
    // The grid may have built its widgets before the listener above was added, so the first
    // collection cannot wait for the event.
    CollectSlots();
}

void SelectableInventoryView::OnDestroy() {
    // Without a Start there are no subscriptions to remove.
    if (!_following) return;
    if (InventoryView* view = inventoryView.Get())
        view->OnReInitializedEvent.RemoveListener(this, &SelectableInventoryView::CollectSlots);
    if (SelectedVolumeController* holder = selectedVolumeController.Get())
        holder->OnActiveVolumeUpdatedEvent.RemoveListener(this, &SelectableInventoryView::RedrawMarks);
}

void SelectableInventoryView::CollectSlots() {
    _slots.clear();
    InventoryView* view = inventoryView.Get();
    SlotViewsProvider* provider = view ? view->slotsProvider.Get() : nullptr;
    if (!provider) return;
    for (auto& widget : provider->GetSlots())
        if (SlotView* slot = widget.Get())
            if (auto* selectable = slot->gameObject()->GetComponent<SelectableInventorySlotView>())
                _slots.emplace_back(selectable);
    // These numbers serve as model slot indexes in OnSlotClicked and RedrawMarks. They count only
    // widgets that carry the hot-bar component, so those must come first in the grid and without
    // gaps.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->Index = static_cast<int>(i);
        _slots[i]->_inventoryView = this;
    }
}

void SelectableInventoryView::OnSlotClicked(int index) {
    InventoryPresenter* inventory = inventoryPresenter.Get();
    SelectedVolumeController* holder = selectedVolumeController.Get();
    InventorySlotData* slot = inventory ? inventory->GetSlotData(index) : nullptr;
    if (!slot || !holder) return;
    // Compares the stack objects and not their contents, so two slots with equal items stay
    // distinct. This works because a slot keeps the same stack object for life.
    if (slot->ItemsVolume() == holder->GetCurrentVolume()) holder->SetNewVolume(nullptr);
    else holder->SetNewVolume(slot->ItemsVolume());
}

void SelectableInventoryView::RedrawMarks() {
    InventoryPresenter* inventory = inventoryPresenter.Get();
    SelectedVolumeController* holder = selectedVolumeController.Get();
    if (!inventory || !inventory->GetModel() || !holder) return;
    for (auto& slot : inventory->GetModel()->Slots()) {
        SelectableInventorySlotView* mark = nullptr;
        for (auto& entry : _slots)
            if (entry && entry->Index == slot->Index()) mark = entry.Get();
        if (!mark) {
            engine::Log::Warning(engine::Format("UP {0} | {1}", slot->Index(), static_cast<int>(_slots.size())), this);
            continue;
        }
        // With nothing held the current stack is null and equals no slot's stack, so the marks of
        // the slots found here go off.
        mark->SetSelected(slot->ItemsVolume() == holder->GetCurrentVolume());
    }
}

} // namespace game

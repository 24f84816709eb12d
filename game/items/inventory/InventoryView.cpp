/*
 * Draws the slots of one inventory model onto the widgets of a SlotViewsProvider. Bind swaps the
 * presenter and moves the two model subscriptions with it; after that a changed slot comes in
 * through UpdateSlot and a changed slot count through ReInitializeSlots. The model is looked up
 * through the presenter on each use and not stored, and a slot finds its widget by index alone.
 */
#include "game/items/inventory/InventoryView.h"

#include "game/items/inventory/SlotViewsProvider.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/GameObject.h"

namespace game {

InventoryModel* InventoryView::BoundModel() const {
    IInventoryPresenter* presenter = _inventoryPresenter.Get();
    return presenter ? presenter->GetModel() : nullptr;
}

void InventoryView::Unfollow() {
    // A presenter that is gone took its model with it: there is nothing left to unsubscribe from.
    if (InventoryModel* model = BoundModel()) {
        model->SlotBecomeDirtyEvent.RemoveListener(this, &InventoryView::UpdateSlot);
        model->OnSlotsCountChangedEvent.RemoveListener(this, &InventoryView::ReInitializeSlots);
    }
}

void InventoryView::Bind(IInventoryPresenter* presenter) {
    // Has to run while _inventoryPresenter still names the old presenter, because Unfollow finds
    // the model to leave through it.
    Unfollow();
    _inventoryPresenter = presenter;
    ReInitializeSlots();
    if (InventoryModel* model = BoundModel()) {
        model->SlotBecomeDirtyEvent.AddListener(this, &InventoryView::UpdateSlot);
        model->OnSlotsCountChangedEvent.AddListener(this, &InventoryView::ReInitializeSlots);
        UpdateSlots(model->Slots());
    }
}

void InventoryView::ReInitializeSlots() {
    InventoryModel* model = BoundModel();
    SlotViewsProvider* provider = slotsProvider.Get();
    if (provider) {
        auto& widgets = provider->RequestSlots(model ? model->SlotsCount() : 0);
        for (std::size_t i = 0; i < widgets.size(); ++i)
            if (SlotView* widget = widgets[i].Get()) {
                // The position in the provider's list is the slot index that UpdateSlot looks up:
                // slot 3 is drawn by widgets[3].
                widget->Index = static_cast<int>(i);
                widget->_inventoryView = this;
            }
    }
    // Raised before the redraw below, so listeners find the new widgets numbered but not yet
    // filled from the model. It is raised without a provider or model too.
    OnReInitializedEvent.Invoke();
    if (model) UpdateSlots(model->Slots());
}

void InventoryView::UpdateSlots(const std::vector<std::unique_ptr<InventorySlotData>>& slotsData) {
    for (auto& slot : slotsData)
        UpdateSlot(slot.get());
}

void InventoryView::UpdateSlot(InventorySlotData* dirtySlot) {
    SlotViewsProvider* provider = slotsProvider.Get();
    if (!provider || !dirtySlot) return;
    auto& widgets = provider->GetSlots();
    const int index = dirtySlot->Index();
    // A slot without a widget is skipped: with 8 widgets, slot index 8 is not drawn.
    if (index < 0 || index >= static_cast<int>(widgets.size())) return;
    SlotView* widget = widgets[static_cast<std::size_t>(index)].Get();
    if (!widget) return;
    const ItemsVolumePtr& stack = dirtySlot->ItemsVolume();
    if (stack->Count() > 0 && stack->ItemInstance()) {
        // With hideEmptySlots off, neither branch touches the active state of the widget.
        if (hideEmptySlots && !widget->gameObject()->activeSelf()) widget->gameObject()->SetActive(true);
        const ItemConfig* kind = stack->ItemInstance()->Config();
        widget->UpdateUI(kind ? std::string_view(kind->InventoryIcon) : std::string_view(), stack->Count(),
                         dirtySlot->IsSelected(), stack->ItemInstance()->GetVisibleData());
    } else {
        widget->Clear();
        if (hideEmptySlots && widget->gameObject()->activeSelf()) widget->gameObject()->SetActive(false);
    }
}

void InventoryView::OnSlotInput(SlotInput slotInput) {
    if (IInventoryPresenter* presenter = _inventoryPresenter.Get()) presenter->OnSlotInput(slotInput);
}

void InventoryView::OnDestroy() {
    Unfollow();
}

} // namespace game

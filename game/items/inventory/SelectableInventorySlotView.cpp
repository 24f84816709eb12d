/*
 * Reports a click on one hot-bar button to the bar together with this slot's Index, and switches
 * two object lists in opposite directions to show whether the slot is held.
 */
#include "game/items/inventory/SelectableInventorySlotView.h"

#include "game/toolkit/StaticFunctions.h"
#include "game/items/inventory/SelectableInventoryView.h"
#include "engine/ui/Button.h"

namespace game {

void SelectableInventorySlotView::Awake() {
    if (engine::Button* button = slotButton.Get())
        button->onClick.AddListener(this, &SelectableInventorySlotView::OnClicked);
}

void SelectableInventorySlotView::OnDestroy() {
    if (engine::Button* button = slotButton.Get())
        button->onClick.RemoveListener(this, &SelectableInventorySlotView::OnClicked);
}

void SelectableInventorySlotView::OnClicked() {
    // CollectSlots sets both the bar and the Index; while no bar is set, a click does nothing.
    if (SelectableInventoryView* bar = _inventoryView.Get()) bar->OnSlotClicked(Index);
}

void SelectableInventorySlotView::SetSelected(bool isSelected) {
    StaticFunctions::SetActive(showIfSelected, isSelected);
    StaticFunctions::SetActive(showIfNotSelected, !isSelected);
}

} // namespace game

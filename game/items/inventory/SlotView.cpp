/*
 * Draws one slot from the values handed to it and reports clicks back to its grid by Index. It
 * keeps no item state of its own.
 */
#include "game/items/inventory/SlotView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void SlotView::UpdateUI(std::string_view itemIcon, int itemCount, bool isSelected,
                        const std::string& visibleData) {
    if (auto* block = _itemBlock.Get()) block->SetActive(true);
    if (auto* image = _itemImage.Get()) image->SetSprite(itemIcon);
    // A count of 1 shows nothing, 12 shows "12", and 0 would show "0".
    if (auto* countText = _itemCountText.Get())
        countText->SetText(itemCount == 1 ? std::string() : std::to_string(itemCount));
    if (auto* dataText = _itemDataText.Get()) dataText->SetText(visibleData);
    if (auto* mark = _selectedMark.Get()) mark->SetActive(isSelected);
}

void SlotView::Clear() {
    // Icon and texts keep their old content while hidden; UpdateUI rewrites them when the slot is
    // filled again.
    if (auto* block = _itemBlock.Get()) block->SetActive(false);
    if (auto* mark = _selectedMark.Get()) mark->SetActive(false);
}

void SlotView::Initialize(IInventoryView* inventoryView, int index) {
    _inventoryView = inventoryView;
    Index = index;
}

void SlotView::OnPointerClick(engine::PointerEventData& eventData) {
    IInventoryView* view = _inventoryView.Get();
    // Without a grid there is nobody to tell, so the click is dropped.
    if (!view) return;
    if (eventData.button == engine::PointerEventData::InputButton::Left)
        view->OnSlotInput(SlotInput(Index, ActionModificator::All));
    else if (eventData.button == engine::PointerEventData::InputButton::Right)
        view->OnSlotInput(SlotInput(Index, ActionModificator::None));
}

} // namespace game

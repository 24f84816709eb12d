#pragma once

#include "game/items/inventory/IInventoryView.h"
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// One slot widget of a grid: the icon, the unit count, the instance's extra text and the
// selected mark. A left click sends its Index with All to the grid, a right click with None.
class SlotView : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    int Index = 0;
    // Holds icon and texts; hidden for an empty slot.
    engine::Ref<engine::GameObject> _itemBlock;
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Text> _itemCountText;
    engine::Ref<engine::Text> _itemDataText;
    engine::Ref<engine::GameObject> _selectedMark;
    engine::Ref<IInventoryView> _inventoryView;

    // Shows the item: the count text is empty for one unit and the decimal count otherwise.
    void UpdateUI(std::string_view itemIcon, int itemCount, bool isSelected, const std::string& visibleData);
    // Hides the item block and the selected mark.
    void Clear();
    // Sets the grid and the index (the grid does it itself when it rebuilds; nothing calls this).
    void Initialize(IInventoryView* inventoryView, int index);
    // Always All; nothing calls it.
    ActionModificator GetActiveModificator() const { return ActionModificator::All; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class SelectableInventoryView;
class SlotView;

// A hot-bar slot on a slot widget: its button picks the slot to hold, and its two object lists
// show whether it is the held one.
class SelectableInventorySlotView : public engine::Behaviour {
public:
    // Its position in the hot bar, given when the hot bar collects its slots.
    int Index = 0;
    // Not read.
    engine::Ref<SlotView> slotView;
    std::vector<engine::Ref<engine::GameObject>> showIfSelected;
    std::vector<engine::Ref<engine::GameObject>> showIfNotSelected;
    engine::Ref<engine::Button> slotButton;
    engine::Ref<SelectableInventoryView> _inventoryView;

    void SetSelected(bool isSelected);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
};

} // namespace game

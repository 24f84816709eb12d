#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class InventoryPresenter;
class InventoryView;
class SelectableInventorySlotView;
class SelectedVolumeController;

// The hot bar: the hot-bar slots on the player's grid pick the held stack, and their marks show
// which one is held. A tap on the held slot lets go; a tap on any other slot holds it, empty or
// not. The slots are collected again whenever the grid rebuilds its widgets.
class SelectableInventoryView : public engine::Behaviour {
public:
    engine::Ref<InventoryPresenter> inventoryPresenter;
    engine::Ref<SelectedVolumeController> selectedVolumeController;
    engine::Ref<InventoryView> inventoryView;

    const std::vector<engine::Ref<SelectableInventorySlotView>>& GetSlots() const { return _slots; }

    // A hot-bar slot's button was clicked.
    void OnSlotClicked(int index);
    // Collects the hot-bar slots from the grid's widgets, in order, and numbers them.
    void CollectSlots();
    // Marks the held slot. A model slot without a hot-bar slot is logged and skipped.
    void RedrawMarks();

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<SelectableInventorySlotView>> _slots;
    bool _following = false;
};

} // namespace game

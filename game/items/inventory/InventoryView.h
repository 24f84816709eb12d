#pragma once

#include "game/items/inventory/IInventoryPresenter.h"
#include "game/items/inventory/IInventoryView.h"
#include "game/items/inventory/InventoryModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class SlotViewsProvider;

// A slot grid showing one inventory: one slot widget per slot, made and numbered by the slot
// list, redrawn slot by slot as the model reports changes, rebuilt when its slot count changes.
// Clicks on the widgets go back to the bound inventory. The grid stays bound to the last
// inventory it was given.
class InventoryView : public engine::Behaviour, public IInventoryView {
public:
    // Raised after the widgets were made again for the model's slot count (the hot bar listens).
    engine::Event<> OnReInitializedEvent;

    engine::Ref<SlotViewsProvider> slotsProvider;
    // Empty slots are hidden instead of shown blank.
    bool hideEmptySlots = false;

    // Stops following the previous inventory's model, rebuilds the widgets for this one (none
    // allowed), follows its model and redraws every slot.
    void Bind(IInventoryPresenter* presenter);
    IInventoryPresenter* GetPresenter() const { return _inventoryPresenter.Get(); }

    void ReInitializeSlots();
    void UpdateSlots(const std::vector<std::unique_ptr<InventorySlotData>>& slotsData);
    void UpdateSlot(InventorySlotData* dirtySlot);
    // Passes a click on to the bound inventory.
    void OnSlotInput(SlotInput slotInput) override;

    void OnDestroy() override;

private:
    InventoryModel* BoundModel() const;
    void Unfollow();

    engine::Ref<IInventoryPresenter> _inventoryPresenter;
    // Nothing reads or writes it.
    bool _isInit = false;
};

} // namespace game

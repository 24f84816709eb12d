#pragma once

#include "game/items/inventory/IInventoryPresenter.h"
#include "game/items/inventory/InventoryModel.h"
#include "game/items/ItemAmount.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class InventoryItemsDropper;
class InventoryView;
class IntContainer;
class ItemConfig;
class ItemInstance;

// The player's inventory: owns one model, restores it from the preference store (or puts in the
// starting items) when created, offers the add, remove and drop operations the game uses, raises
// the model's events on as its own, and writes the model back to the store.
//
// Units added that do not fit are dropped at the player, unthrown. The record is written in the
// frame the model changes in: a change marks it dirty and the store's frame commit writes it
// once, together with the balances that frame changed, so a kill never keeps one without the
// other. It is also written when the application quits or pauses and when the component is
// destroyed with its scene (a restart re-reads the record). A stored text that cannot be read in
// full is kept under a backup key before anything is written over it.
class InventoryPresenter : public engine::Behaviour, public IInventoryPresenter {
public:
    // ---- Notifications (synchronous, in subscription order) ----
    // The model selected a slot (forwarded), or SelectSlot succeeded.
    engine::Event<ItemInstance*> OnNewSlotSelectedEvent;
    // A slot of this inventory was clicked.
    engine::Event<SlotInput> OnSlotInputEvent;
    engine::Event<> OnSelectionClearedEvent;
    // A slot changed (the model's SlotBecomeDirtyEvent). Not raised while restoring.
    engine::Event<InventorySlotData*> OnSlotUpdatedEvent;
    // Once, at the end of the creation step.
    engine::Event<> OnInitializedEvent;

    // ---- Designer values ----
    engine::Ref<InventoryView> _view;
    engine::Ref<InventoryItemsDropper> itemsDropper;
    // Optional: every change of its value resizes the model (its value is not applied at start).
    IntContainer* dynamicSizeContainer = nullptr;
    int _inventorySize = 6;
    // Nothing reads it.
    bool _changeSizeToFitAll = false;
    // Put in when nothing is restored.
    std::vector<ItemAmount> _testItems;
    std::string saveKey;
    // Neither restore nor store.
    bool dontSaveLoad = false;

    // ---- Operations ----
    // One unit holding that very instance object.
    void AddOne(std::shared_ptr<ItemInstance> itemInstance);
    // One unit of a new instance of the kind.
    void AddOne(ItemConfig* itemConfig);
    // `amount` units of one new instance of the kind; for a kind whose instances carry their own
    // state, one new instance per unit, so no two units share a bag or a water level.
    void AddItem(const ItemAmount& itemAmount);
    void AddItems(const std::vector<ItemAmount>& itemsAmounts);
    // Removals take from the smallest stacks of the kind; a shortfall is ignored.
    void RemoveOne(const std::shared_ptr<ItemInstance>& itemInstance);
    void RemoveItems(const std::vector<ItemAmount>& itemsAmounts);
    void RemoveOneFromSlot(int slotIndex);
    // Removes one unit of the stack's kind and drops it at the player. For a kind without state
    // of its own the unit comes off the smallest stack of the kind (which need not be the given
    // one); for a kind whose instance carries state it comes off the given stack itself, so the
    // instance that goes into the world is the one whose unit left. Nothing is removed when the
    // unit could not be placed in the world.
    void DropOne(const ItemsVolumePtr& itemsVolume, bool withThrow);
    void DropOne(const std::shared_ptr<ItemInstance>& itemInstance);
    void DropOneFromSlot(int slotIndex, bool withThrow);
    // Some slot holds units whose kind is that very kind asset.
    bool ContainsItem(const ItemConfig* itemConfig) const;
    InventorySlotData* GetSlotData(int slotIndex) const;
    // Logs "Slot not found for item <ID>." and returns false when no slot holds the kind.
    bool SelectSlot(ItemInstance* itemInstance);
    void OnSlotInput(SlotInput slotInput) override;

    InventoryModel* GetModel() const override { return _model.get(); }
    bool GetIsInitialized() const { return _initialized; }

    // Writes the model's inventory text under saveKey now (unless dontSaveLoad).
    void Store();
    // The model changed since the record was last written.
    bool IsDirty() const { return _dirty; }

    void Awake() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void PutItems(ItemsVolumePtr items);
    // Takes one unit of the dropped instance out of the model by the rules above; true if one
    // came out.
    bool TakeUnitForDrop(const ItemsVolumePtr& givenStack, const std::shared_ptr<ItemInstance>& instance);
    // The instance is taken by value: taking the unit may empty the stack it came from.
    void DropUnit(const ItemsVolumePtr& givenStack, std::shared_ptr<ItemInstance> instance, bool withThrow);
    void OnContainerValueChanged();
    void OnModelSlotDirty(InventorySlotData* slot);
    void OnModelSelectionCleared();
    void OnModelNewSlotSelected(ItemInstance* instance);
    void MarkDirty() { _dirty = true; }

    std::unique_ptr<InventoryModel> _model;
    bool _initialized = false;
    bool _dirty = false;
    int _commitWriter = 0;
};

} // namespace game

#pragma once

#include "game/items/inventory/InventorySlotData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemInstance;

// An ordered list of slots; slot i has Index i for as long as it exists. The player's
// inventory, world containers and the inner inventory of a carried bag each hold one.
//
// Puts fill same-kind stacks that are not full first, then empty slots, each in slot order;
// removals take from the smallest same-kind stack first (ties to the lowest index). Kinds are
// matched by ID only, so a request's instance need not be one the model holds.
//
// A change travels stack -> slot -> model: if the selected slot became empty the selection is
// cleared, then SlotBecomeDirtyEvent is raised with the slot. Notifications are synchronous and
// nest: a listener may change the model again while one is being delivered.
class InventoryModel : public IDirtyInventorySlotListener {
public:
    // The most slots a stored record may ask for: far above any inventory, bag or container the
    // game designs (a record may still ask for more slots than the model was made with), far
    // below what would exhaust memory or stall a start. More is damage, as is a count of 0.
    static constexpr int kMaxStoredSlots = 4096;

    explicit InventoryModel(int slotsCount);
    // Every slot made here caps its stack at stackSizeLimit; slots added later do not.
    InventoryModel(int slotsCount, bool stackSizeLimited, int stackSizeLimit);
    InventoryModel(const InventoryModel&) = delete;
    InventoryModel& operator=(const InventoryModel&) = delete;
    ~InventoryModel() override;

    // A slot's stack or selected flag changed. The pointer is valid for the call.
    engine::Event<InventorySlotData*> SlotBecomeDirtyEvent;
    // SetSelectedSlot selected a slot, with its instance (possibly none).
    engine::Event<ItemInstance*> NewSlotSelectedEvent;
    engine::Event<> SelectionClearedEvent;
    // Slots were added or removed.
    engine::Event<> OnSlotsCountChangedEvent;

    const std::vector<std::unique_ptr<InventorySlotData>>& Slots() const { return _slots; }
    int SlotsCount() const { return static_cast<int>(_slots.size()); }
    // -1 for none.
    int GetSelectedSlotIndex() const { return _selectedSlotIndex; }
    // None for an index outside the slots.
    InventorySlotData* GetSlotData(int slotIndex) const;

    // Returns the leftover that found no room, or none. A stack whose instance has no kind is
    // refused with a log line (none is returned: it can be placed neither here nor in the world).
    ItemsVolumePtr PutItems(ItemsVolumePtr itemsToPut);
    // Returns the part of the request that found no units, or none. A request with a negative
    // count removes nothing (logged).
    ItemsVolumePtr RemoveItems(ItemsVolumePtr itemsToRemove);

    // A negative count is ignored. Growing appends uncapped slots; shrinking drops the last slots
    // with their contents. Raises OnSlotsCountChangedEvent when the count changed.
    void SetSlotsCount(int slotsCount);

    // Toggles: selecting the selected slot clears the selection. An index outside the slots logs
    // "Selected invalid slot index {0}".
    void SetSelectedSlot(int slotIndex);
    // Selects the first slot holding the instance's kind (true at once if the selected one does).
    // Raises no model event.
    bool SelectSlot(const ItemInstance* itemInstance);

    // The inventory text: compact JSON {"slotsCount":n,"slotsData":[slot texts]}.
    std::string GetSaveData() const;
    // Loads an inventory text without raising slot events. Blank text changes nothing. Reads
    // every part it can and skips each bad part with a log line: a text that is no record leaves
    // the model as it is, a slot that cannot be read stays empty, a slot count of 0 or above
    // kMaxStoredSlots keeps the model's count. Returns whether everything was read, so the caller
    // can keep the stored text before writing back the readable part.
    bool LoadFromSaveData(std::string_view saveData);

    void OnBecomeDirty(InventorySlotData* dirtySlot) override;

private:
    void AddSlot(bool stackSizeLimited, int stackSizeLimit);
    void ClearSelection();

    std::vector<std::unique_ptr<InventorySlotData>> _slots;
    int _selectedSlotIndex = -1;
};

} // namespace game

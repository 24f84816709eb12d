/*
 * Moves units in and out of an ordered row of stacks, tracks one selected slot and turns the whole
 * into text and back. PutItems and RemoveItems work in rounds of one slot each: the stack's own
 * Put or Remove returns what is still open, and that becomes the next round's request. A changed
 * slot calls back into OnBecomeDirty, which can clear the selection before a round has finished.
 * Loading settles the slot count first and then fills each stack directly from its stored text.
 */
#include "game/items/inventory/InventoryModel.h"

#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <cctype>

namespace game {

InventoryModel::InventoryModel(int slotsCount) : InventoryModel(slotsCount, false, 0) {}

InventoryModel::InventoryModel(int slotsCount, bool stackSizeLimited, int stackSizeLimit) {
    for (int i = 0; i < slotsCount; ++i)
        AddSlot(stackSizeLimited, stackSizeLimit);
}

InventoryModel::~InventoryModel() = default;

void InventoryModel::AddSlot(bool stackSizeLimited, int stackSizeLimit) {
    // The size before the push becomes the index, so the first slot gets 0. The slot also receives
    // this model, whose OnBecomeDirty is called when it changes.
    int index = static_cast<int>(_slots.size());
    _slots.push_back(stackSizeLimited ? std::make_unique<InventorySlotData>(index, this, true, stackSizeLimit)
                                      : std::make_unique<InventorySlotData>(index, this));
}

InventorySlotData* InventoryModel::GetSlotData(int slotIndex) const {
    // An index of -1 gives null as well, so the selection code can pass _selectedSlotIndex
    // straight in when nothing is selected.
    if (slotIndex < 0 || slotIndex >= SlotsCount()) return nullptr;
    return _slots[static_cast<std::size_t>(slotIndex)].get();
}

ItemsVolumePtr InventoryModel::PutItems(ItemsVolumePtr itemsToPut) {
    // Each round puts into one slot: the first same-kind stack that is not full, else the first
    // empty one. Either fills that slot or places everything, so the rounds end.
    ItemsVolumePtr remaining = std::move(itemsToPut);
    if (remaining && remaining->Count() > 0 && remaining->ItemInstance() && !remaining->ItemInstance()->Config()) {
        // No kind: it stacks with nothing and no slot would ever take it, so the rounds below
        // would never end. It cannot lie in the world either.
        engine::Log::Error(engine::Format("Refused to put {0} units of an item without a kind", remaining->Count()));
        return nullptr;
    }
    // Example with stacks capped at 10, slot 0 holding 8 and slot 1 empty: putting 5 of that kind
    // fills slot 0 with 2 in the first round, and the second round places the other 3 in slot 1.
    while (true) {
        if (!remaining || remaining->Count() <= 0 || !remaining->ItemInstance()) return nullptr;
        const std::string_view id = remaining->KindID();
        InventorySlotData* target = nullptr;
        for (auto& slot : _slots) {
            const ItemsVolumePtr& stack = slot->ItemsVolume();
            if (stack->CompareID(id) && !stack->IsFull()) {
                target = slot.get();
                break;
            }
        }
        if (!target)
            for (auto& slot : _slots)
                if (slot->ItemsVolume()->IsEmpty()) {
                    target = slot.get();
                    break;
                }
        // Every slot is either full or holds another kind, so the rest goes back to the caller.
        if (!target) return remaining;
        remaining = target->ItemsVolume()->Put(remaining);
    }
}

ItemsVolumePtr InventoryModel::RemoveItems(ItemsVolumePtr itemsToRemove) {
    if (itemsToRemove && itemsToRemove->Count() < 0) {
        engine::Log::Error(engine::Format("Trying to remove invalid count {0}.", itemsToRemove->Count()));
        return nullptr;
    }
    ItemsVolumePtr request = std::move(itemsToRemove);
    // Example: slot 0 holds 3, slot 1 holds 5 and 4 are requested. The first round empties slot 0
    // and leaves a request for 1, the second takes that from slot 1, which keeps 4. The loop
    // relies on an emptied stack no longer matching the ID; otherwise it would be picked as the
    // smallest again.
    while (true) {
        if (!request || !request->ItemInstance()) return nullptr;
        const std::string id(request->KindID());
        InventorySlotData* smallest = nullptr;
        for (auto& slot : _slots) {
            const ItemsVolumePtr& stack = slot->ItemsVolume();
            if (stack->CompareID(id) && (!smallest || stack->Count() < smallest->ItemsVolume()->Count()))
                smallest = slot.get();
        }
        if (!smallest) return request;
        request = smallest->ItemsVolume()->Remove(*request);
        if (!request) return nullptr;
    }
}

void InventoryModel::SetSlotsCount(int slotsCount) {
    if (slotsCount < 0 || slotsCount == SlotsCount()) return;
    if (slotsCount > SlotsCount()) {
        while (SlotsCount() < slotsCount)
            AddSlot(false, 0);
    } else {
        // Destroys the slot objects past the new count, so pointers to them obtained earlier from
        // GetSlotData or Slots must not be used afterwards.
        _slots.resize(static_cast<std::size_t>(slotsCount));
    }
    // Raised once after the whole resize, so listeners see the final count: growing from 6 to 9
    // gives one event, not three.
    OnSlotsCountChangedEvent.Invoke();
}

void InventoryModel::SetSelectedSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= SlotsCount()) {
        engine::Log::Error(engine::Format("Selected invalid slot index {0}", slotIndex));
        return;
    }
    const int previous = _selectedSlotIndex;
    // The old slot is unmarked before the new one is marked, so two slots are not marked at once.
    // With slot 2 selected, asking for 4 ends with index 4, while asking for 2 again ends with -1.
    if (InventorySlotData* old = GetSlotData(previous)) old->SetSelected(false);
    if (slotIndex == previous) {
        _selectedSlotIndex = -1;
        SelectionClearedEvent.Invoke();
        return;
    }
    // The index is set before the slot is marked, so a listener told of the marking already reads
    // the new selection from GetSelectedSlotIndex.
    _selectedSlotIndex = slotIndex;
    InventorySlotData* slot = GetSlotData(slotIndex);
    slot->SetSelected(true);
    NewSlotSelectedEvent.Invoke(slot->ItemsVolume()->ItemInstance().get());
}

bool InventoryModel::SelectSlot(const ItemInstance* itemInstance) {
    if (!itemInstance || !itemInstance->Config()) return false;
    const std::string& id = itemInstance->Config()->ID;
    // A selected stack of the right kind stays selected even when an earlier slot holds the same
    // kind; the search from slot 0 starts only when it does not match.
    if (InventorySlotData* selected = GetSlotData(_selectedSlotIndex))
        if (selected->ItemsVolume()->CompareID(id)) return true;
    for (auto& slot : _slots) {
        if (!slot->ItemsVolume()->CompareID(id)) continue;
        if (InventorySlotData* old = GetSlotData(_selectedSlotIndex)) old->SetSelected(false);
        _selectedSlotIndex = slot->Index();
        slot->SetSelected(true);
        return true;
    }
    return false;
}

void InventoryModel::ClearSelection() {
    InventorySlotData* slot = GetSlotData(_selectedSlotIndex);
    if (!slot) {
        _selectedSlotIndex = -1;
        return;
    }
    // The index goes first: unmarking the slot reports it dirty, and with the index still set
    // that report would clear the selection again, without end.
    _selectedSlotIndex = -1;
    slot->SetSelected(false);
    SelectionClearedEvent.Invoke();
}

void InventoryModel::OnBecomeDirty(InventorySlotData* dirtySlot) {
    // The selection is cleared before the event, so listeners of SlotBecomeDirtyEvent already read
    // -1. Unmarking the slot comes back through here, so they hear of an emptied selected slot
    // twice: first from the nested call, then from this one.
    if (dirtySlot && dirtySlot->Index() == _selectedSlotIndex && dirtySlot->ItemsVolume()->IsEmpty())
        ClearSelection();
    SlotBecomeDirtyEvent.Invoke(dirtySlot);
}

// Empty slots are written too, because an entry's position in slotsData is its slot index: a model
// of 6 slots gives 6 entries, whatever they hold.
std::string InventoryModel::GetSaveData() const {
    engine::Json record = engine::Json::object();
    record["slotsCount"] = SlotsCount();
    engine::Json slots = engine::Json::array();
    for (auto& slot : _slots)
        slots.push_back(slot->ItemsVolume()->GetSaveData());
    record["slotsData"] = std::move(slots);
    return engine::ToCompactJson(record);
}

bool InventoryModel::LoadFromSaveData(std::string_view saveData) {
    // An empty text passes as blank, since all_of is true for an empty range. The characters are
    // taken as unsigned because isspace is undefined for negative values.
    if (std::all_of(saveData.begin(), saveData.end(), [](unsigned char c) { return std::isspace(c); }))
        return true;
    std::string error;
    std::optional<engine::Json> record = engine::ParseJson(saveData, &error);
    if (!record || !record->is_object()) {
        engine::Log::Error("Inventory record is not a JSON object" +
                           (error.empty() ? std::string() : " (" + error + ")") + "; nothing loaded");
        return false;
    }
    // Drops to false at the first part that cannot be used, while reading goes on, so one bad slot
    // does not cost the others.
    bool complete = true;
    int slotsCount = 0;
    if (!engine::TryGet(*record, "slotsCount", slotsCount)) {
        engine::Log::Error("Inventory record has no integer 'slotsCount'; keeping " +
                           std::to_string(SlotsCount()) + " slots");
        complete = false;
    } else if (slotsCount <= 0 || slotsCount > kMaxStoredSlots) {
        engine::Log::Error(engine::Format("Inventory record asks for {0} slots (1 to {1} can be read); keeping {2}",
                                          slotsCount, kMaxStoredSlots, SlotsCount()));
        complete = false;
    } else if (slotsCount != SlotsCount()) {
        engine::Log::Info(engine::Format("loading invalid slot count {0}", slotsCount));
        // The resize comes before the slots are read, because the count checks and the loop below
        // use SlotsCount(). A record asking for 8 slots makes a model of 6 grow to 8 first.
        SetSlotsCount(slotsCount);
    }
    const engine::Json* slots = engine::FindMember(*record, "slotsData");
    if (!slots || !slots->is_array()) {
        engine::Log::Error("Inventory record has no array 'slotsData'; every slot left empty");
        return false;
    }
    const int stored = static_cast<int>(slots->size());
    if (stored < SlotsCount()) {
        engine::Log::Error(engine::Format(
            "Inventory record holds {0} slots of {1}; the others are left empty", stored, SlotsCount()));
        complete = false;
    } else if (stored > SlotsCount()) {
        engine::Log::Error(engine::Format(
            "Inventory record holds {0} slots for {1}; the extra ones are not loaded", stored, SlotsCount()));
        complete = false;
    }
    // Stops at the shorter of the two: 5 stored entries for 8 slots load slots 0 to 4. The
    // remaining slots are not cleared here; they are empty because the presenter loads into a
    // model it has just made.
    for (int i = 0; i < std::min(stored, SlotsCount()); ++i) {
        const engine::Json& entry = (*slots)[static_cast<std::size_t>(i)];
        if (!entry.is_string()) {
            engine::Log::Error(engine::Format("Inventory slot {0} is not a text; left empty", i));
            complete = false;
            continue;
        }
        if (!_slots[static_cast<std::size_t>(i)]->ItemsVolume()->LoadFromData(
                entry.get_ref<const std::string&>())) {
            engine::Log::Error(engine::Format("Inventory slot {0} could not be read; left empty", i));
            complete = false;
        }
    }
    return complete;
}

} // namespace game

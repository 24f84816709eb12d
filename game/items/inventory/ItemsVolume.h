#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

class IDirtyListener;
class ItemInstance;
class ItemsVolume;

using ItemsVolumePtr = std::shared_ptr<ItemsVolume>;

// A stack: one item instance and a unit count. Held by shared pointer; a slot owns its stack
// object for life, so whoever keeps the stack keeps seeing that slot's contents.
//
// Every operation that moves units returns the leftover (what it did not place or remove) as a
// new stack, or none when everything went through; the caller decides what a leftover becomes.
// A leftover of a put holds the receiving stack's instance, so several stacks may share one
// instance object.
//
// The stack listens to the OnUpdatedEvent of exactly the instance it holds and reports it as a
// change of its own. Change notification: the owner (the slot) first, then OnBecameDirtyEvent.
// Listeners run synchronously and may change the stack again.
class ItemsVolume {
public:
    ItemsVolume();
    explicit ItemsVolume(IDirtyListener* listener);
    ItemsVolume(IDirtyListener* listener, bool stackSizeLimited, int limitedStackSize);
    ItemsVolume(IDirtyListener* listener, std::shared_ptr<game::ItemInstance> instance, int count);
    ItemsVolume(std::shared_ptr<game::ItemInstance> instance, int count);
    // The stack's instance listener captures the stack itself: it cannot be copied or moved.
    ItemsVolume(const ItemsVolume&) = delete;
    ItemsVolume& operator=(const ItemsVolume&) = delete;
    ~ItemsVolume();

    // Raised after every change of the stack, after the owner was told.
    engine::Event<> OnBecameDirtyEvent;

    // None while empty (a stack built directly with an instance and 0 units may hold one until
    // one of its own operations empties it).
    const std::shared_ptr<game::ItemInstance>& ItemInstance() const { return itemInstance_; }
    // Stops listening to the previous instance and listens to the new one. Raises no change.
    void SetItemInstance(std::shared_ptr<game::ItemInstance> instance);
    int Count() const { return count_; }

    bool IsEmpty() const { return count_ <= 0; }
    // The kind's stack size, capped by the slot's limit; never below 1. Meant for stacks that
    // hold an instance (without one it is the slot's cap, or 1).
    int StackSize() const;
    bool IsFull() const { return count_ >= StackSize(); }
    // "Item {0} ({1}) | IsEmpty: {2} | IsFull: {3}".
    std::string ToString() const;
    // The ID of the held instance's kind, or empty.
    std::string_view KindID() const;

    // Puts another stack into this one and returns the leftover. An incoming stack that is not
    // valid and non-empty (or is this very stack) comes back unchanged. A different kind swaps:
    // this stack takes the incoming contents whole and returns its previous contents.
    ItemsVolumePtr Put(ItemsVolumePtr itemsVolume);
    // The whole contents as a new stack (none if empty); this stack becomes empty.
    ItemsVolumePtr GetAll();
    // One unit as a new stack (none if empty).
    ItemsVolumePtr GetOne();
    // Half the units rounded down (one of a single unit) as a new stack (none if empty).
    ItemsVolumePtr GetHalf();
    // Takes the request's count out of this stack and returns what is still to be removed
    // (holding this stack's instance), or none. Raises a change in every case, also for 0.
    ItemsVolumePtr Remove(const ItemsVolume& itemsToRemove);
    // Holds an instance whose kind's ID is otherId.
    bool CompareID(std::string_view otherId) const;

    // The slot text: empty for a stack without units, else structured JSON with Count and
    // InstanceData (the item record).
    std::string GetSaveData() const;
    // The most units a stored slot may hold: far above any stack size (which a later version may
    // lower, so it is no bound), far below what the 32-bit sums would overflow near.
    static constexpr int kMaxStoredCount = 1000000;

    // Loads a slot text into this stack without raising a change. Blank text leaves the stack
    // as it is and counts as read. False (with a log line, the stack unchanged) when the text is
    // not a slot record, has no Count from 1 to kMaxStoredCount (nor above a capped slot's cap),
    // or its item cannot be rebuilt. Also false, with the item loaded as far as it could be,
    // when the item's own state was not read in full.
    bool LoadFromData(std::string_view data);

private:
    friend class InventorySlotData;

    ItemsVolumePtr Add(int count);
    // Gives up instance and units without raising a change.
    void Clear();
    void OnBecameDirty();

    std::shared_ptr<game::ItemInstance> itemInstance_;
    engine::ListenerToken instanceToken_ = 0;
    int count_ = 0;
    IDirtyListener* _listener = nullptr;
    bool _stackSizeLimited = false;
    int _limitedStackSize = 0;
};

// Tests usable on an absent stack.
namespace ItemsVolumeExtensions {
// Present, holding an instance that has its kind.
bool IsValid(const ItemsVolume* volume);
bool IsValidAndNotEmpty(const ItemsVolume* volume);
bool IsInValidOrEmpty(const ItemsVolume* volume);
inline bool IsValid(const ItemsVolumePtr& volume) {
    return IsValid(volume.get());
}
inline bool IsValidAndNotEmpty(const ItemsVolumePtr& volume) {
    return IsValidAndNotEmpty(volume.get());
}
inline bool IsInValidOrEmpty(const ItemsVolumePtr& volume) {
    return IsInValidOrEmpty(volume.get());
}
} // namespace ItemsVolumeExtensions

} // namespace game

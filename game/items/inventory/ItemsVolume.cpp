/*
 * Keeps an item instance and a unit count together and moves units between stacks. Put and the Get
 * methods hand units over as new stacks that share the instance object, while Add does the filling
 * up to StackSize and returns the surplus. Each of these operations first brings instance and
 * count to their final state and then calls OnBecameDirty, since listeners run at once and read
 * the stack. Saving and loading turn the same pair into a JSON record and back, and loading stays
 * silent.
 */
#include "game/items/inventory/ItemsVolume.h"

#include "game/items/IDirtyListener.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace game {

ItemsVolume::ItemsVolume() = default;

ItemsVolume::ItemsVolume(IDirtyListener* listener) : _listener(listener) {}

ItemsVolume::ItemsVolume(IDirtyListener* listener, bool stackSizeLimited, int limitedStackSize)
    : _listener(listener), _stackSizeLimited(stackSizeLimited), _limitedStackSize(limitedStackSize) {}

ItemsVolume::ItemsVolume(IDirtyListener* listener, std::shared_ptr<game::ItemInstance> instance, int count)
    : count_(count), _listener(listener) {
    SetItemInstance(std::move(instance));
}

ItemsVolume::ItemsVolume(std::shared_ptr<game::ItemInstance> instance, int count) : count_(count) {
    SetItemInstance(std::move(instance));
}

ItemsVolume::~ItemsVolume() {
    // The instance is shared and may outlive this stack, while its listener holds a raw pointer to
    // the stack.
    if (itemInstance_ && instanceToken_) itemInstance_->OnUpdatedEvent.RemoveListener(instanceToken_);
}

void ItemsVolume::SetItemInstance(std::shared_ptr<game::ItemInstance> instance) {
    // Setting the same instance again keeps the existing subscription, so one stack does not
    // listen twice.
    if (instance == itemInstance_) return;
    if (itemInstance_ && instanceToken_) itemInstance_->OnUpdatedEvent.RemoveListener(instanceToken_);
    // With a null instance the token stays 0, so no later call removes a subscription that is
    // already gone.
    instanceToken_ = 0;
    itemInstance_ = std::move(instance);
    if (itemInstance_)
        instanceToken_ = itemInstance_->OnUpdatedEvent.AddListener([this] { OnBecameDirty(); });
}

int ItemsVolume::StackSize() const {
    const ItemConfig* kind = itemInstance_ ? itemInstance_->Config() : nullptr;
    int size = kind ? kind->StackSize : (_stackSizeLimited ? _limitedStackSize : 1);
    // The smaller of the two sizes wins: a kind size of 20 with a limit of 5 gives 5, and a limit
    // of 0 ends up as 1 below.
    if (_stackSizeLimited) size = std::min(size, _limitedStackSize);
    // A size below 1 would make every put leave its whole stack over and loop for ever.
    return std::max(size, 1);
}

std::string ItemsVolume::ToString() const {
    return engine::Format("Item {0} ({1}) | IsEmpty: {2} | IsFull: {3}",
                          itemInstance_ ? itemInstance_->ToString() : std::string(), count_, IsEmpty(),
                          IsFull());
}

std::string_view ItemsVolume::KindID() const {
    const ItemConfig* kind = itemInstance_ ? itemInstance_->Config() : nullptr;
    return kind ? std::string_view(kind->ID) : std::string_view();
}

ItemsVolumePtr ItemsVolume::Add(int count) {
    if (!itemInstance_) {
        engine::Log::Error(engine::Format("Trying to add {0} to empty volume.", count));
        return nullptr;
    }
    if (count <= 0) {
        engine::Log::Error(engine::Format("Trying to add invalid count {0}.", count));
        return nullptr;
    }
    // Summed in 64 bits, because two large int counts could overflow before the comparison with
    // the stack size.
    const std::int64_t total = static_cast<std::int64_t>(count_) + count;
    const int size = StackSize();
    if (total <= size) {
        count_ = static_cast<int>(total);
        return nullptr;
    }
    // With size 20, holding 15 and adding 10 leaves 20 here and returns 5. A stack already above
    // its size, as a loaded one can be, is cut down too: holding 30 and adding 5 leaves 20 and
    // returns 15.
    count_ = size;
    return std::make_shared<ItemsVolume>(itemInstance_, static_cast<int>(total - size));
}

// The incoming stack's own count is never reduced, so the caller has to go on with the returned
// leftover and drop the stack it passed in. When the kinds match, this stack keeps its own
// instance and takes over only the units.
ItemsVolumePtr ItemsVolume::Put(ItemsVolumePtr itemsVolume) {
    // Putting a stack into itself would count its units twice.
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(itemsVolume.get()) || itemsVolume.get() == this)
        return itemsVolume;
    ItemsVolumePtr leftover;
    // An empty stack may still hold an instance, so the incoming one replaces it before Add, which
    // refuses to work without an instance.
    if (IsEmpty()) {
        SetItemInstance(itemsVolume->ItemInstance());
        count_ = 0;
        leftover = Add(itemsVolume->Count());
    } else if (!CompareID(itemsVolume->KindID())) {
        // The old contents are copied out before the instance and count are overwritten. This path
        // bypasses Add, so the incoming count is not cut to StackSize.
        auto previous = std::make_shared<ItemsVolume>(itemInstance_, count_);
        SetItemInstance(itemsVolume->ItemInstance());
        count_ = itemsVolume->Count();
        OnBecameDirty();
        OnBecameDirty();
        return previous;
    } else {
        leftover = Add(itemsVolume->Count());
    }
    OnBecameDirty();
    return leftover;
}

ItemsVolumePtr ItemsVolume::GetAll() {
    if (IsEmpty()) return nullptr;
    // Built before Clear, which drops the instance that the new stack needs.
    auto all = std::make_shared<ItemsVolume>(itemInstance_, count_);
    Clear();
    OnBecameDirty();
    return all;
}

ItemsVolumePtr ItemsVolume::GetOne() {
    if (IsEmpty()) return nullptr;
    auto one = std::make_shared<ItemsVolume>(itemInstance_, 1);
    // Taking the last unit also releases the instance, so the emptied stack no longer reacts to
    // its updates.
    if (--count_ <= 0) Clear();
    OnBecameDirty();
    return one;
}

ItemsVolumePtr ItemsVolume::GetHalf() {
    if (IsEmpty()) return nullptr;
    // Half of 1 rounds down to 0, which would hand out a stack without units. For 7 units, 3 are
    // taken and 4 stay.
    if (count_ == 1) return GetOne();
    const int half = count_ / 2;
    auto taken = std::make_shared<ItemsVolume>(itemInstance_, half);
    count_ -= half;
    OnBecameDirty();
    return taken;
}

// Kinds are not compared here, so the caller must pick a stack of the right kind. Asking for 10
// from a stack of 4 empties it and returns a request for the remaining 6.
ItemsVolumePtr ItemsVolume::Remove(const ItemsVolume& itemsToRemove) {
    const int n = itemsToRemove.Count();
    ItemsVolumePtr rest;
    if (n > count_) {
        rest = std::make_shared<ItemsVolume>(itemInstance_ ? itemInstance_ : itemsToRemove.ItemInstance(),
                                             n - std::max(count_, 0));
        // Also let go of an instance held with no units, so a model's removal loop moves on to
        // the next stack instead of choosing this one again.
        Clear();
    } else if (count_ > 0) {
        count_ -= n;
        if (count_ <= 0) Clear();
    }
    OnBecameDirty();
    return rest;
}

bool ItemsVolume::CompareID(std::string_view otherId) const {
    const ItemConfig* kind = itemInstance_ ? itemInstance_->Config() : nullptr;
    // An instance without a kind matches no ID, so Put treats such a stack as a different kind and
    // swaps.
    return kind && kind->ID == otherId;
}

std::string ItemsVolume::GetSaveData() const {
    if (count_ <= 0 || !itemInstance_) return std::string();
    engine::Json record = engine::Json::object();
    record["Count"] = count_;
    // The item's record is nested as text, since LoadFromData accepts InstanceData only as a
    // string.
    record["InstanceData"] = itemInstance_->GetSaveData();
    return engine::ToStructuredJson(record);
}

bool ItemsVolume::LoadFromData(std::string_view data) {
    // A stack without units saves as empty text, so blank input has to count as a successful read.
    // The unsigned char parameter matters because isspace is undefined for negative values.
    if (std::all_of(data.begin(), data.end(), [](unsigned char c) { return std::isspace(c); })) return true;
    std::string error;
    std::optional<engine::Json> record = engine::ParseJson(data, &error);
    if (!record || !record->is_object()) {
        engine::Log::Error("Slot record is not a JSON object" +
                           (error.empty() ? std::string() : " (" + error + ")"));
        return false;
    }
    int count = 0;
    if (!engine::TryGet(*record, "Count", count) || count <= 0 || count > kMaxStoredCount) {
        engine::Log::Error(engine::Format("Slot record has no integer 'Count' from 1 to {0}", kMaxStoredCount));
        return false;
    }
    // Only the slot's own limit is checked. A count above the kind's StackSize loads, and a later
    // Add trims it.
    if (_stackSizeLimited && count > _limitedStackSize) {
        engine::Log::Error(engine::Format("Slot record holds {0} units in a slot that holds {1}", count,
                                          _limitedStackSize));
        return false;
    }
    std::string instanceData;
    if (!engine::TryGet(*record, "InstanceData", instanceData)) {
        engine::Log::Error("Slot record has no text 'InstanceData'");
        return false;
    }
    bool complete = true;
    std::shared_ptr<game::ItemInstance> instance = game::ItemInstance::InstanceFromSaveData(instanceData, &complete);
    if (!instance) return false; // the item record's reader has said why
    // The first change to the stack: each refusal above has already returned, which is what leaves
    // the old contents intact on failure.
    SetItemInstance(std::move(instance));
    count_ = count;
    return complete;
}

void ItemsVolume::Clear() {
    count_ = 0;
    // Going through SetItemInstance also ends the subscription to the old instance.
    SetItemInstance(nullptr);
}

void ItemsVolume::OnBecameDirty() {
    if (_listener) _listener->OnBecomeDirty();
    OnBecameDirtyEvent.Invoke();
}

namespace ItemsVolumeExtensions {
bool IsValid(const ItemsVolume* volume) {
    return volume && volume->ItemInstance() && volume->ItemInstance()->Config() != nullptr;
}
bool IsValidAndNotEmpty(const ItemsVolume* volume) {
    return IsValid(volume) && volume->Count() > 0;
}
bool IsInValidOrEmpty(const ItemsVolume* volume) {
    return !IsValid(volume) || volume->Count() <= 0;
}
} // namespace ItemsVolumeExtensions

} // namespace game

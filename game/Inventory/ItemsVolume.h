#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace game {

class ItemInstance;

// A stack: one item instance and a unit count. Held by shared pointer; a slot owns its stack
// object for life, so whoever keeps the stack keeps seeing that slot's contents.
//
// Only the reading side is here so far (what the interaction check and the held-stack holder
// use); the operations that move units (Put, GetAll, GetOne, Remove...) join with the
// inventory.
class ItemsVolume {
public:
    ItemsVolume() = default;
    ItemsVolume(std::shared_ptr<game::ItemInstance> instance, int count);
    ItemsVolume(const ItemsVolume&) = delete;
    ItemsVolume& operator=(const ItemsVolume&) = delete;
    ~ItemsVolume();

    // Raised after every change of the stack.
    engine::Event<> OnBecameDirtyEvent;

    // None while empty.
    const std::shared_ptr<game::ItemInstance>& ItemInstance() const { return itemInstance_; }
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ <= 0; }

private:
    std::shared_ptr<game::ItemInstance> itemInstance_;
    int count_ = 0;
};

using ItemsVolumePtr = std::shared_ptr<ItemsVolume>;

// Tests usable on an absent stack.
namespace ItemsVolumeExtensions {
// Present, holding an instance that has its kind.
bool IsValid(const ItemsVolume* volume);
bool IsValidAndNotEmpty(const ItemsVolume* volume);
bool IsInValidOrEmpty(const ItemsVolume* volume);
} // namespace ItemsVolumeExtensions

} // namespace game

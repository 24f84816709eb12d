/*
 * Builds stacks and answers whether one is usable, accepting a null pointer.
 */
#include "Inventory/ItemsVolume.h"

#include "Items/ItemInstance.h"

namespace game {

ItemsVolume::ItemsVolume(std::shared_ptr<game::ItemInstance> instance, int count)
    : itemInstance_(std::move(instance)), count_(count) {}

ItemsVolume::~ItemsVolume() = default;

namespace ItemsVolumeExtensions {
// The checks run from the outside in, so each pointer is tested before it is followed.
bool IsValid(const ItemsVolume* volume) {
    return volume && volume->ItemInstance() && volume->ItemInstance()->Config() != nullptr;
}
bool IsValidAndNotEmpty(const ItemsVolume* volume) {
    return IsValid(volume) && volume->Count() > 0;
}
// Exact opposite of IsValidAndNotEmpty: a null stack, or a count of 5 without an instance, gives
// true.
bool IsInValidOrEmpty(const ItemsVolume* volume) {
    return !IsValid(volume) || volume->Count() <= 0;
}
} // namespace ItemsVolumeExtensions

} // namespace game

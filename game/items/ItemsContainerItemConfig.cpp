/*
 * Reads and checks the bag's slot count on top of the base item fields, and makes instances whose
 * inner inventory is sized from it.
 */
#include "game/items/ItemsContainerItemConfig.h"

#include "game/items/ItemsContainerItemInstance.h"
#include "game/items/inventory/InventoryModel.h"

namespace game {

std::shared_ptr<ItemInstance> ItemsContainerItemConfig::CreateInstance() {
    return std::make_shared<ItemsContainerItemInstance>(this);
}

void ItemsContainerItemConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("ItemsCapacity", ItemsCapacity);
}

void ItemsContainerItemConfig::Validate(engine::AssetFields& f) {
    ItemConfig::Validate(f);
    // Both ends are allowed, and the upper one is the inventory's own limit on stored slots.
    if (ItemsCapacity < 1 || ItemsCapacity > InventoryModel::kMaxStoredSlots)
        f.Error("ItemsCapacity", "must be from 1 to " + std::to_string(InventoryModel::kMaxStoredSlots));
}

} // namespace game

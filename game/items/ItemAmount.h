#pragma once

#include "game/items/ItemConfig.h"
#include "engine/core/Resources.h"

namespace game {

// A kind and a number of units: starting items, item bonuses and rewards are lists of it.
struct ItemAmount {
    ItemConfig* itemConfig = nullptr;
    int amount = 1;

    ItemAmount() = default;
    ItemAmount(ItemConfig* config, int count) : itemConfig(config), amount(count) {}
    ItemAmount(const ItemAmount&) = default;
    ItemAmount& operator=(const ItemAmount&) = default;

    ItemConfig* GetItemConfig() const { return itemConfig; }
    int GetAmount() const { return amount; }
    void SetAmount(int newAmount) { amount = newAmount; }

    void Fields(engine::AssetFields& f) {
        f.Field("itemConfig", itemConfig);
        f.Field("amount", amount);
    }
};

} // namespace game

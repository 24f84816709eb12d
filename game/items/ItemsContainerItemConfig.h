#pragma once

#include "game/items/ItemConfig.h"

namespace game {

// The carried bag's kind: its instances hold an inner inventory of ItemsCapacity slots, one
// unit each.
class ItemsContainerItemConfig : public ItemConfig {
public:
    int ItemsCapacity = 4;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

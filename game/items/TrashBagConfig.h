#pragma once

#include "game/items/ItemConfig.h"

namespace game {

// The empty trash bag's kind, naming the kind of the full bag.
class TrashBagConfig : public ItemConfig {
public:
    ItemConfig* FullTrashBagConfig = nullptr;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
};

} // namespace game

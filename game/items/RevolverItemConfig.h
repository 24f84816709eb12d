#pragma once

#include "game/items/ItemConfig.h"

namespace game {

// The revolver item's kind: rounds loaded in a new one and what its cylinder holds. The rounds
// are not stored: a restored revolver has BulletsOnStart again.
class RevolverItemConfig : public ItemConfig {
public:
    int BulletsOnStart = 6;
    int MaxBulletsLoaded = 6;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

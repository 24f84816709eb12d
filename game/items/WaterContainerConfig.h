#pragma once

#include "game/items/ItemConfig.h"

namespace game {

class IntContainer;

// The water container's kind: the most water it holds and what a new one starts with.
class WaterContainerConfig : public ItemConfig {
public:
    int MaxWaterCapacity = 100;
    int InitialWater = 0;
    // Nothing reads it.
    IntContainer* DynamicMaxCapacity = nullptr;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

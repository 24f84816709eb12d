#pragma once

#include "game/items/ItemConfig.h"

namespace game {

// The turret ammunition box's kind: how many bullets a new box holds.
class TurretBulletsContainerConfig : public ItemConfig {
public:
    int InitialBulletsInContainer = 100;

    std::shared_ptr<ItemInstance> CreateInstance() override;
    // Each box counts its own bullets, so boxes never stack.
    bool HasInstanceState() const override { return true; }

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

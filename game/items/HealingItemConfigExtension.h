#pragma once

#include "game/items/ItemConfigExtension.h"

namespace game {

// Makes an item kind usable by the healing manager: one unit restores HealingAmount health
// after the heal input has been held for HealingTime seconds.
class HealingItemConfigExtension : public ItemConfigExtension {
public:
    float HealingAmount = 0.0f;
    float HealingTime = 0.0f;

    void Fields(engine::AssetFields& f) override {
        f.Field("HealingAmount", HealingAmount);
        f.Field("HealingTime", HealingTime);
    }
    void Validate(engine::AssetFields& f) override {
        if (HealingTime < 0.0f) f.Error("HealingTime", "must not be negative");
    }
};

} // namespace game

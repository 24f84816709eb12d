/*
 * Loads the water settings that new containers start from.
 */
#include "game/items/WaterContainerConfig.h"

#include "game/toolkit/IntContainer.h"
#include "game/items/WaterContainerInstance.h"

namespace game {

std::shared_ptr<ItemInstance> WaterContainerConfig::CreateInstance() {
    return std::make_shared<WaterContainerInstance>(this);
}

void WaterContainerConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("MaxWaterCapacity", MaxWaterCapacity);
    f.Field("InitialWater", InitialWater);
    f.Field("DynamicMaxCapacity", DynamicMaxCapacity);
}

// InitialWater needs no check here because the instance clamps it: 150 with a capacity of 100
// starts at 100. A capacity of 0 is accepted.
void WaterContainerConfig::Validate(engine::AssetFields& f) {
    ItemConfig::Validate(f);
    if (MaxWaterCapacity < 0) f.Error("MaxWaterCapacity", "must not be negative");
}

} // namespace game

/*
 * Loads and checks the two round counts that each new revolver instance copies from its kind.
 */
#include "game/items/RevolverItemConfig.h"

#include "game/items/RevolverItemInstance.h"

namespace game {

std::shared_ptr<ItemInstance> RevolverItemConfig::CreateInstance() {
    return std::make_shared<RevolverItemInstance>(this);
}

void RevolverItemConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("BulletsOnStart", BulletsOnStart);
    f.Field("MaxBulletsLoaded", MaxBulletsLoaded);
}

void RevolverItemConfig::Validate(engine::AssetFields& f) {
    ItemConfig::Validate(f);
    if (MaxBulletsLoaded < 1) f.Error("MaxBulletsLoaded", "must be at least 1");
    // Measured against the capacity in the same asset: with MaxBulletsLoaded 0 and BulletsOnStart
    // 6, both checks report an error.
    if (BulletsOnStart < 0 || BulletsOnStart > MaxBulletsLoaded)
        f.Error("BulletsOnStart", "must be from 0 to MaxBulletsLoaded");
}

} // namespace game

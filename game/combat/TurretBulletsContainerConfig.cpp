/*
 * Makes boxes that start with the configured number of bullets, and describes and checks that
 * number on top of what every item config has.
 */
#include "game/combat/TurretBulletsContainerConfig.h"

#include "game/combat/TurretBulletsContainerInstance.h"

namespace game {

std::shared_ptr<ItemInstance> TurretBulletsContainerConfig::CreateInstance() {
    return std::make_shared<TurretBulletsContainerInstance>(this);
}

void TurretBulletsContainerConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("InitialBulletsInContainer", InitialBulletsInContainer);
}

void TurretBulletsContainerConfig::Validate(engine::AssetFields& f) {
    ItemConfig::Validate(f);
    // Zero passes: a box may start empty.
    if (InitialBulletsInContainer < 0) f.Error("InitialBulletsInContainer", "must not be negative");
}

} // namespace game

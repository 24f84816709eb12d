/*
 * Clears the output, then leaves the draw to defaultConfig, returning false when that is null.
 */
#include "game/world/ZombiesToSpawnRegistry.h"

namespace game {

bool ZombiesToSpawnRegistry::TryGetRandomZombiePrefab(engine::TemplateRef& zombie) const {
    zombie = {};
    return defaultConfig && defaultConfig->TryGetRandomZombiePrefab(zombie);
}

} // namespace game

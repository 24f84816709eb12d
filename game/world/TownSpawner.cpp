/*
 * Instantiates the town at spawnPoint, or at the spawner's own transform when that reference
 * yields nothing.
 */
#include "game/world/TownSpawner.h"

#include "engine/core/GameObject.h"

namespace game {

void TownSpawner::Spawn() {
    engine::Transform* point = spawnPoint.Get();
    if (!point) point = transform();
    engine::Templates::Instantiate(townPrefab.name, point->position(), point->rotation(), transform());
}

} // namespace game

#include "game/world/SpawnersActivator.h"

namespace game {

void SpawnersActivator::Start() {
    if (spawnOnStart) SpawnAll();
}

void SpawnersActivator::SpawnAll() {
    for (auto& spawner : spawners)
        if (Spawner* s = spawner.Get()) s->Spawn();
}

} // namespace game

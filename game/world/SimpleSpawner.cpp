/*
 * Walks the spawn points once, rolling a chance at each and instantiating a random template where
 * it succeeds.
 */
#include "game/world/SimpleSpawner.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace game {

void SimpleSpawner::Spawn() {
    if (!CanSpawn()) return;
    for (const TransformRef& point : spawnPoints) {
        engine::Transform* p = point.Get();
        // An unset point is passed over without using up a random draw.
        if (!p) continue;
        if (engine::Random::value() < spawnChance) {
            // The upper bound is excluded, so three prefabs give 0, 1 or 2.
            const int index = engine::Random::Range(0, static_cast<int>(spawnPrefabs.size()));
            engine::Templates::Instantiate(spawnPrefabs[static_cast<std::size_t>(index)].name, p->position(),
                                           engine::Quat::Identity(), transform());
        }
    }
}

std::string SimpleSpawner::ContentError() const {
    if (spawnPoints.empty()) return "spawnPoints is empty";
    if (spawnPrefabs.empty()) return "spawnPrefabs is empty";
    return {};
}

} // namespace game

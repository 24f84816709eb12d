/*
 * Walks the spawn points in one go or in batches over frames, with both routes ending in
 * TrySpawnOnPoint. A point that fails its chance, template or instantiation is skipped without
 * stopping the others.
 */
#include "game/world/ZombieSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "game/combat/ZombieAI.h"
#include "game/world/ZombiesToSpawnRegistry.h"

#include <algorithm>

namespace game {

void ZombieSpawner::Spawn() {
    if (!CanSpawn()) return;
    if (optimizedSpawning)
        StartRoutine(SpawnItemsOptimized());
    else
        SpawnItemsInstant();
}

void ZombieSpawner::SpawnItemsInstant() {
    for (const TransformRef& point : spawnPoints)
        TrySpawnOnPoint(point.Get());
}

engine::Routine ZombieSpawner::SpawnItemsOptimized() {
    // The clamp comes before the cast: zero would break the modulo below, and a negative number
    // would become a huge batch.
    const std::size_t batch = static_cast<std::size_t>(std::max<std::int32_t>(1, maxSpawnPerFrame));
    // A copy: the points are walked over several frames.
    const std::vector<TransformRef> points = spawnPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With a batch of 4, nine points wait before indexes 4 and 8, so they take three frames.
        if (i > 0 && i % batch == 0) co_await engine::WaitForNextFrame();
        TrySpawnOnPoint(points[i].Get());
    }
}

void ZombieSpawner::TrySpawnOnPoint(engine::Transform* point) {
    if (!point) return;
    // With spawnChance 0.3 a draw of 0.29 passes and 0.3 is rejected. Rolling first means a
    // rejected point draws no template.
    if (engine::Random::value() >= spawnChance) return;
    ZombiesToSpawnRegistry* registry = ZombiesToSpawnRegistry::Instance();
    engine::TemplateRef zombie;
    if (!registry || !registry->TryGetRandomZombiePrefab(zombie)) return;
    auto* ai = engine::Templates::Instantiate<ZombieAI>(zombie.name, point->position(), engine::Quat::Identity());
    if (!ai) return;
    ai->Init();
    ai->transform()->SetParent(transform(), true);
}

// Does not call the inherited check, so the unused spawnPrefabs is not examined here.
std::string ZombieSpawner::ContentError() const {
    if (spawnPoints.empty()) return "spawnPoints is empty";
    return {};
}

} // namespace game

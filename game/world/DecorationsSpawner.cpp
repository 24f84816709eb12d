/*
 * Places random props on a grid over the spawn area. Spawn gathers the avoid areas, draws a number
 * of attempts and runs them at once or spread over frames; both ways go through
 * TrySpawnSingleDecoration. _avoidAreas is rebuilt by each Spawn that goes ahead, while
 * _usedPoints carries over.
 */
#include "game/world/DecorationsSpawner.h"

#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace game {

// Returns the first problem found, or an empty string when there is none. The table pointer is
// tested before its list is read.
std::string DecorationsSpawner::ContentError() const {
    if (!propsProbabilities) return "propsProbabilities is not set";
    if (propsProbabilities->ProbabilitiesList.empty()) return "propsProbabilities has no entries";
    if (!spawnArea) return "spawnArea is not set";
    if (spawnPointsResolution.x < 1 || spawnPointsResolution.z < 1)
        return "spawnPointsResolution must be at least 1 along X and Z";
    if (minDecorationsCount > maxDecorationsCount) return "minDecorationsCount is above maxDecorationsCount";
    return {};
}

void DecorationsSpawner::Spawn() {
    if (!CanSpawn()) return;
    _avoidAreas.clear();
    // Areas under the parent count only when flagged as avoid areas; those from the global
    // registry are taken without that test.
    if (engine::Transform* parent = avoidAreasParent.Get())
        for (SpawnArea* area : parent->gameObject()->GetComponentsInChildren<SpawnArea>())
            if (area->isAvoidArea) _avoidAreas.emplace_back(area);
    for (const auto& area : GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList())
        if (area) _avoidAreas.push_back(area);

    const int count = engine::Random::Range(minDecorationsCount, maxDecorationsCount);
    if (optimizedSpawning)
        StartRoutine(SpawnItemsOptimized(count));
    else
        SpawnItemsInstant(count);
}

void DecorationsSpawner::SpawnItemsInstant(int count) {
    for (int i = 0; i < count; ++i)
        TrySpawnSingleDecoration();
}

engine::Routine DecorationsSpawner::SpawnItemsOptimized(int count) {
    // A limit of 0 or less becomes 1. With a batch of 0 the counter would pass it after one
    // attempt and never match again, so the rest would run in a single frame.
    const int batch = std::max(1, static_cast<int>(maxSpawnPerFrame));
    int inBatch = 0;
    for (int i = 0; i < count; ++i) {
        // Checked before an attempt, so there is no wait after the last one: 5 attempts in batches
        // of 2 run as 2, 2 and 1 with two waits. Failed attempts count towards the batch.
        if (inBatch == batch) {
            co_await engine::WaitForNextFrame();
            inBatch = 0;
        }
        TrySpawnSingleDecoration();
        ++inBatch;
    }
}

void DecorationsSpawner::TrySpawnSingleDecoration() {
    const int ix = engine::Random::Range(0, spawnPointsResolution.x);
    const int iz = engine::Random::Range(0, spawnPointsResolution.z);
    const glm::ivec3 cell{ix, 0, iz};
    // Y is 0 in each cell, so equality depends on X and Z alone. A taken cell uses up the attempt.
    if (std::find(_usedPoints.begin(), _usedPoints.end(), cell) != _usedPoints.end()) return;

    const glm::vec3 centre = GetWorldPoint(cell);
    const float ox = engine::Random::Range(-maxDistanceFromSpawnPoint.x, maxDistanceFromSpawnPoint.x);
    const float oz = engine::Random::Range(-maxDistanceFromSpawnPoint.z, maxDistanceFromSpawnPoint.z);
    const glm::vec3 point = centre + glm::vec3(ox, 0.0f, oz);
    if (PointInsideAnyAvoidArea(point)) return; // the cell stays free for a later attempt

    _usedPoints.push_back(cell);
    SpawnDecorationOnPoint(point);
}

// Gives the centre of a cell at the area's lowest height. On a side 10 long with 5 cells, cell 0
// lies 1 from the minimum and cell 4 lies 9. Without an area it gives the origin, where
// SpawnDecorationOnPoint then places nothing.
glm::vec3 DecorationsSpawner::GetWorldPoint(const glm::ivec3& cell) const {
    const SpawnArea* area = spawnArea.Get();
    if (!area) return glm::vec3(0.0f);
    const glm::vec3 min = area->GetMinPoint();
    const glm::vec3 size = area->Size();
    return {
        min.x + (static_cast<float>(cell.x) + 0.5f) * (size.x / static_cast<float>(spawnPointsResolution.x)),
        min.y,
        min.z + (static_cast<float>(cell.z) + 0.5f) * (size.z / static_cast<float>(spawnPointsResolution.z))};
}

bool DecorationsSpawner::PointInsideAnyAvoidArea(const glm::vec3& point) const {
    // Each area is resolved at every test, since one may disappear while spawning is spread over
    // frames.
    for (const auto& area : _avoidAreas)
        if (const SpawnArea* a = area.Get(); a && a->IsPointInside(point)) return true;
    return false;
}

void DecorationsSpawner::SpawnDecorationOnPoint(const glm::vec3& point) {
    const engine::TemplateRef prop = propsProbabilities->GetRandom();
    // Whole degrees from 0 to 359.
    const int yaw = engine::Random::Range(0, 360);
    SpawnArea* area = spawnArea.Get();
    if (prop.empty() || !area) return;
    engine::Templates::Instantiate(prop.name, point, engine::Quat::Euler(0.0f, static_cast<float>(yaw), 0.0f),
                                   area->transform());
}

} // namespace game

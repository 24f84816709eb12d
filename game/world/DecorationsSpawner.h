#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/DecorationPropsProbabilities.h"
#include "game/world/SpawnArea.h"
#include "game/world/Spawner.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Scatters weighted decoration props over a grid of cells laid on its spawn area: each attempt
// picks a cell, offsets from its centre, and places a prop unless the cell is taken or the point
// is in an avoid area (its own, under avoidAreasParent, or a global one). Lost attempts are not
// repeated. Props are parented to the spawn area, so they go with their section.
class DecorationsSpawner : public Spawner {
public:
    DecorationPropsProbabilities* propsProbabilities = nullptr;
    engine::Ref<SpawnArea> spawnArea;
    // Cells along X and along Z (Y unused).
    glm::ivec3 spawnPointsResolution{1, 1, 1};
    // Largest random offset from a cell centre along X and Z (Y unused).
    glm::vec3 maxDistanceFromSpawnPoint{0.0f};
    TransformRef avoidAreasParent;
    // Attempts drawn from [min, max); the editor keeps both in 0..200.
    std::int32_t minDecorationsCount = 0;
    std::int32_t maxDecorationsCount = 0;
    bool optimizedSpawning = false;
    std::int32_t maxSpawnPerFrame = 0;

    void Spawn() override;
    std::string ContentError() const override;

    void SpawnItemsInstant(int count);
    engine::Routine SpawnItemsOptimized(int count);
    void TrySpawnSingleDecoration();
    glm::vec3 GetWorldPoint(const glm::ivec3& cell) const;
    bool PointInsideAnyAvoidArea(const glm::vec3& point) const;
    void SpawnDecorationOnPoint(const glm::vec3& point);

    const std::vector<engine::Ref<SpawnArea>>& avoidAreas() const { return _avoidAreas; }
    // Cells already holding a prop; only grows, so a second Spawn keeps off the first one's cells.
    const std::vector<glm::ivec3>& usedPoints() const { return _usedPoints; }

private:
    std::vector<engine::Ref<SpawnArea>> _avoidAreas;
    std::vector<glm::ivec3> _usedPoints;
};

} // namespace game

#pragma once

#include "game/world/SimpleSpawner.h"

namespace game {

// Puts zombies on a section's spawn points when the section is laid, each point by chance, the
// template drawn from the scene's ZombiesToSpawnRegistry by the travelled distance. Each zombie
// is initialised, then parented to this spawner, so it goes with its section. The inherited
// spawnPrefabs is not read.
class ZombieSpawner : public SimpleSpawner {
public:
    // Spread the points over frames, maxSpawnPerFrame a frame (at least one).
    bool optimizedSpawning = false;
    std::int32_t maxSpawnPerFrame = 4;

    void Spawn() override;
    void SpawnItemsInstant();
    // The first batch runs at once; each later one on the next frame.
    engine::Routine SpawnItemsOptimized();
    void TrySpawnOnPoint(engine::Transform* point);

    std::string ContentError() const override;
};

} // namespace game

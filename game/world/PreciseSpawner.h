#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/NumberProbabilities.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace game {

// The older item spawner, kept for content that still uses it; new content uses
// ItemConfigsSpawner. Unlike it: the count is always drawn, skipItemSpawnProbability is the
// percent chance of placing an item, picks ignore caps, every point stays eligible, and items
// are left at the scene root, unthrown, with no event.
class PreciseSpawner : public engine::Behaviour {
public:
    PreciseSpawner() { SetFramePhases(0); }

    std::vector<TransformRef> spawnPoints;
    NumberProbabilities* numberOfItemsProbabilities = nullptr;
    // Not read.
    bool getNumberOfItemsFromSpawnPoints = false;
    ItemsProbabilities* itemsProbabilities = nullptr;
    std::int32_t skipItemSpawnProbability = 0;
    bool limitOnePointToOneItem = false;

    void Spawn();
    void TrySpawnSingleItem();
    void SpawnSingleItem();

    void Awake() override;

private:
    const char* ContentError() const;

    // Never added to, so every point stays eligible.
    std::vector<TransformRef> _usedSpawnPoints;
};

} // namespace game

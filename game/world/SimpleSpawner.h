#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/Spawner.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

// One template per spawn point, by chance: each point in order draws a value in [0, 1] and, when
// it is below spawnChance, gets a uniformly picked template, unrotated, parented to the spawner.
class SimpleSpawner : public Spawner {
public:
    std::vector<TransformRef> spawnPoints;
    std::vector<engine::TemplateRef> spawnPrefabs;
    float spawnChance = 0.5f;

    void Spawn() override;
    std::string ContentError() const override;
};

} // namespace game

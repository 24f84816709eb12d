#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

// A stand-alone house filler (not a Spawner): by chance, one house per point, turned by a
// random whole number of degrees, parented to this object.
class HouseSpawner : public engine::Behaviour {
public:
    HouseSpawner() { SetFramePhases(0); }

    std::vector<TransformRef> spawnPoints;
    // Templates whose root carries a House.
    std::vector<engine::TemplateRef> housePrefabs;
    float houseSpawnChance = 0.5f;

    void Spawn();
    void Awake() override;
};

} // namespace game

#pragma once

#include "game/world/Spawner.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

// Runs a list of spawners in order, at its first frame when spawnOnStart is set, or on request.
class SpawnersActivator : public engine::Behaviour {
public:
    SpawnersActivator() { SetFramePhases(0); }

    std::vector<engine::Ref<Spawner>> spawners;
    bool spawnOnStart = false;

    void SpawnAll();
    void Start() override;
};

} // namespace game

#pragma once

#include "game/world/Spawner.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace game {

// Runs a list of spawners in order, at its first frame when spawnOnStart is set, or on request.
// Those that spawn at their first frame take turns, one a frame: a row of houses laid together
// would otherwise lay all of their loot in one frame.
class SpawnersActivator : public engine::Behaviour {
public:
    SpawnersActivator() { SetFramePhases(0); }

    std::vector<engine::Ref<Spawner>> spawners;
    bool spawnOnStart = false;

    void SpawnAll();
    void Start() override;

    // The first frame no activator has claimed yet.
    static inline std::uint64_t nextFreeFrame_ = 0;

private:
    engine::Routine SpawnOnTurn(std::uint64_t frame);
};

} // namespace game

/*
 * Runs the listed spawners on request or at start, where a shared counter gives each activator its
 * own frame.
 */
#include "game/world/SpawnersActivator.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void SpawnersActivator::Start() {
    if (!spawnOnStart) return;
    const std::uint64_t now = engine::Time::frameCount();
    // Three activators starting in frame 100 get turns 100, 101 and 102; max discards a stored
    // turn that has already passed.
    const std::uint64_t turn = std::max(now, nextFreeFrame_);
    nextFreeFrame_ = turn + 1;
    if (turn == now)
        SpawnAll();
    else
        StartRoutine(SpawnOnTurn(turn));
}

engine::Routine SpawnersActivator::SpawnOnTurn(std::uint64_t frame) {
    while (engine::Time::frameCount() < frame)
        co_await engine::WaitForNextFrame();
    SpawnAll();
}

void SpawnersActivator::SpawnAll() {
    for (auto& spawner : spawners)
        if (Spawner* s = spawner.Get()) s->Spawn();
}

} // namespace game

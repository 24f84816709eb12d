/*
 * Fills a list of points with randomly chosen houses, each point decided on its own. Awake only
 * reports an empty list; Spawn makes the same check again and quietly does nothing.
 */
#include "game/world/HouseSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace game {

namespace {
const char* ContentError(const HouseSpawner& s) {
    if (s.spawnPoints.empty()) return "spawnPoints is empty";
    if (s.housePrefabs.empty()) return "housePrefabs is empty";
    return nullptr;
}
} // namespace

void HouseSpawner::Awake() {
    if (const char* error = ContentError(*this))
        engine::Log::Error("HouseSpawner '" + gameObject()->name + "': " + error + "; it will spawn nothing",
                           this);
}

void HouseSpawner::Spawn() {
    if (ContentError(*this)) return;
    for (const TransformRef& point : spawnPoints) {
        engine::Transform* p = point.Get();
        if (!p) continue;
        // With a chance of 0.5 a draw of 0.3 builds a house and a draw of 0.5 leaves the lot
        // empty. An empty lot uses one draw, a filled one three.
        if (engine::Random::value() < houseSpawnChance) {
            const int index = engine::Random::Range(0, static_cast<int>(housePrefabs.size()));
            // Only the point's position is used; its own rotation is ignored, so houses stand
            // upright.
            const int yaw = engine::Random::Range(0, 360);
            engine::Templates::Instantiate(housePrefabs[static_cast<std::size_t>(index)].name, p->position(),
                                           engine::Quat::Euler(0.0f, static_cast<float>(yaw), 0.0f),
                                           transform());
        }
    }
}

} // namespace game

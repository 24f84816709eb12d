/*
 * Fills a section in two steps: one main spawner chosen by kind, then the decoration spawners that
 * kind allows. The Spawn methods for town, village and houses run both at once, while SpawnFill
 * and DecorationsFor let a caller spread the same work over time.
 */
#include "game/world/LevelSection.h"

#include <algorithm>

namespace game {

void LevelSection::SpawnTown() {
    SpawnFill(Kind::Town);
    SpawnDecorations(&spawnersExcludeInTown);
}

void LevelSection::SpawnVillage() {
    SpawnFill(Kind::Village);
    SpawnDecorations(&spawnersExcludeInVillage);
}

void LevelSection::SpawnHouses() {
    SpawnFill(Kind::Houses);
    SpawnDecorations(nullptr);
}

void LevelSection::SpawnFill(Kind kind) {
    switch (kind) {
    case Kind::Town:
        if (TownSpawner* s = townSpawner.Get()) s->Spawn();
        break;
    case Kind::Village:
        if (Spawner* s = villageSpawner.Get()) s->Spawn();
        break;
    case Kind::Houses:
        if (Spawner* s = houseSpawner.Get()) s->Spawn();
        break;
    }
}

namespace {
// Keeps the authored order: from A, B, C with B excluded comes A, C. A null excludeList excludes
// nothing.
std::vector<engine::Ref<Spawner>> Without(const std::vector<engine::Ref<Spawner>>& spawners,
                                          const std::vector<engine::Ref<Spawner>>* excludeList) {
    std::vector<engine::Ref<Spawner>> out;
    for (const auto& spawner : spawners) {
        // Unset or destroyed entries are dropped here, so callers do not queue work for them.
        if (!spawner) continue;
        if (excludeList && std::find(excludeList->begin(), excludeList->end(), spawner) != excludeList->end())
            continue;
        out.push_back(spawner);
    }
    return out;
}
} // namespace

std::vector<engine::Ref<Spawner>> LevelSection::DecorationsFor(Kind kind) const {
    switch (kind) {
    case Kind::Town:
        return Without(decorationSpawners, &spawnersExcludeInTown);
    case Kind::Village:
        return Without(decorationSpawners, &spawnersExcludeInVillage);
    case Kind::Houses:
        break;
    }
    // Loose houses have no exclusions, so every live decoration spawner is returned.
    return Without(decorationSpawners, nullptr);
}

// Each reference is resolved again just before its turn, as an earlier spawner may have destroyed
// a later one.
void LevelSection::SpawnDecorations(const std::vector<engine::Ref<Spawner>>* excludeList) {
    // A copy: a spawner may in principle change the section's lists while it runs.
    for (const auto& spawner : Without(decorationSpawners, excludeList))
        if (Spawner* s = spawner.Get()) s->Spawn();
}

} // namespace game

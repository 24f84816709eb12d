#include "game/world/LevelSection.h"

#include <algorithm>

namespace game {

void LevelSection::SpawnTown() {
    if (TownSpawner* s = townSpawner.Get()) s->Spawn();
    SpawnDecorations(&spawnersExcludeInTown);
}

void LevelSection::SpawnVillage() {
    if (Spawner* s = villageSpawner.Get()) s->Spawn();
    SpawnDecorations(&spawnersExcludeInVillage);
}

void LevelSection::SpawnHouses() {
    if (Spawner* s = houseSpawner.Get()) s->Spawn();
    SpawnDecorations(nullptr);
}

void LevelSection::SpawnDecorations(const std::vector<engine::Ref<Spawner>>* excludeList) {
    // A copy: a spawner may in principle change the section's lists while it runs.
    const std::vector<engine::Ref<Spawner>> spawners = decorationSpawners;
    for (const auto& spawner : spawners) {
        Spawner* s = spawner.Get();
        if (!s) continue;
        if (excludeList && std::find(excludeList->begin(), excludeList->end(), spawner) != excludeList->end())
            continue;
        s->Spawn();
    }
}

} // namespace game

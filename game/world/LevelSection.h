#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/Spawner.h"
#include "game/world/TownSpawner.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

// The root of every section template: where the next section begins, and the spawners that fill
// this one as a town, a village or loose houses. Everything its spawners place stays under it.
class LevelSection : public engine::Behaviour {
public:
    LevelSection() { SetFramePhases(0); }

    TransformRef Socket;
    engine::Ref<Spawner> houseSpawner;
    engine::Ref<TownSpawner> townSpawner;
    engine::Ref<Spawner> villageSpawner;
    // Every further spawner (decorations, zombies, loot, banks), run in list order.
    std::vector<engine::Ref<Spawner>> decorationSpawners;
    std::vector<engine::Ref<Spawner>> spawnersExcludeInTown;
    std::vector<engine::Ref<Spawner>> spawnersExcludeInVillage;

    enum class Kind { Town, Village, Houses };

    // Called by the generator only, once, on a freshly placed section: all of its filling at once.
    void SpawnTown();
    void SpawnVillage();
    void SpawnHouses();
    // Runs the decoration spawners, skipping those in the exclusion list when one is given.
    void SpawnDecorations(const std::vector<engine::Ref<Spawner>>* excludeList);

    // The same filling in pieces, for a generator that spreads it over frames: the one spawner
    // that makes the section this kind, then each decoration spawner the kind runs.
    void SpawnFill(Kind kind);
    std::vector<engine::Ref<Spawner>> DecorationsFor(Kind kind) const;
};

} // namespace game

#pragma once

#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <vector>

namespace game {

// One zombie of a table: its template, the travelled distance from which it may appear and its
// weight among the entries eligible then.
struct ZombieSpawnConfig {
    engine::TemplateRef ZombiePrefab;
    float MinSpawnDistance = 0.0f;
    float SpawnFrequencyPoints = 0.0f;
    void Fields(engine::AssetFields& f) {
        f.Field("ZombiePrefab", ZombiePrefab);
        f.Field("MinSpawnDistance", MinSpawnDistance);
        f.Field("SpawnFrequencyPoints", SpawnFrequencyPoints);
    }
};

// Which zombies appear, by the locomotive's travelled distance: entries become eligible one by
// one as it grows (an entry exactly at the distance is eligible), and one is drawn by weight.
class ZombiesToSpawnConfig : public engine::DataAsset {
public:
    std::vector<ZombieSpawnConfig> ZombiesConfigs;

    // False with none when there is no locomotive or nothing is eligible yet. When the draw
    // matches nothing (all weights 0, or rounding) it warns and gives the first eligible entry.
    bool TryGetRandomZombiePrefab(engine::TemplateRef& zombie) const;

    void Fields(engine::AssetFields& f) override { f.Field("ZombiesConfigs", ZombiesConfigs); }
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

#pragma once

#include "game/world/ZombiesToSpawnConfig.h"
#include "engine/core/Resources.h"

namespace game {

// How one kind of night brings its zombies: which table, how long between two, and the ring
// around the player they appear on.
class NightZombieSpawnerConfig : public engine::DataAsset {
public:
    ZombiesToSpawnConfig* ZombiesToSpawn = nullptr;
    float MinSpawnCooldown = 6.0f;
    float MaxSpawnCooldown = 10.0f;
    float MaxSpawnRadius = 20.0f;
    float MinSpawnRadius = 10.0f;

    void Fields(engine::AssetFields& f) override {
        f.Field("ZombiesToSpawn", ZombiesToSpawn);
        f.Field("MinSpawnCooldown", MinSpawnCooldown);
        f.Field("MaxSpawnCooldown", MaxSpawnCooldown);
        f.Field("MaxSpawnRadius", MaxSpawnRadius);
        f.Field("MinSpawnRadius", MinSpawnRadius);
    }
    void Validate(engine::AssetFields& f) override {
        if (!ZombiesToSpawn) f.Error("ZombiesToSpawn", "a night needs a zombie table");
        if (MinSpawnCooldown < 0.0f) f.Error("MinSpawnCooldown", "a cooldown cannot be negative");
    }
};

} // namespace game

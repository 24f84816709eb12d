/*
 * Draws a zombie template by weight in two passes over the table: the first totals the eligible
 * weights, the second walks their running sum until it reaches the random value. Validation
 * reports unusable entries by index.
 */
#include "game/world/ZombiesToSpawnConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/journey/Locomotive.h"

namespace game {

bool ZombiesToSpawnConfig::TryGetRandomZombiePrefab(engine::TemplateRef& zombie) const {
    zombie = {};
    Locomotive* locomotive = Locomotive::Instance();
    if (!locomotive) return false;
    const float distance = locomotive->GetCurrentDistance();
    const ZombieSpawnConfig* first = nullptr;
    float total = 0.0f;
    for (const auto& entry : ZombiesConfigs)
        if (entry.MinSpawnDistance <= distance) {
            // Kept as the fallback, and its absence is what tells that nothing is eligible.
            if (!first) first = &entry;
            total += entry.SpawnFrequencyPoints;
        }
    if (!first) return false;
    const float v = engine::Random::value();
    float cumulative = 0.0f;
    for (const auto& entry : ZombiesConfigs) {
        // Must select the same entries as the first pass, or the running sum would not match
        // total.
        if (entry.MinSpawnDistance > distance) continue;
        cumulative += entry.SpawnFrequencyPoints;
        // Weights 1 and 3 give bounds 0.25 and 1.0, so 0.2 picks the first entry and 0.6 the
        // second. If all weights are 0, the division gives NaN, the comparison fails and the
        // fallback is used.
        if (v <= cumulative / total) {
            zombie = entry.ZombiePrefab;
            return true;
        }
    }
    zombie = first->ZombiePrefab;
    engine::Log::Warning("Returned default since random value out of range!", this);
    return true;
}

// Carries on after each error, so one pass can report several entries. A weight of zero is
// accepted.
void ZombiesToSpawnConfig::Validate(engine::AssetFields& f) {
    if (ZombiesConfigs.empty()) f.Error("ZombiesConfigs", "a zombie table needs at least one entry");
    for (std::size_t i = 0; i < ZombiesConfigs.size(); ++i) {
        const std::string at = "ZombiesConfigs[" + std::to_string(i) + "]";
        if (ZombiesConfigs[i].ZombiePrefab.empty()) f.Error(at + ".ZombiePrefab", "names no template");
        if (ZombiesConfigs[i].SpawnFrequencyPoints < 0.0f)
            f.Error(at + ".SpawnFrequencyPoints", "a weight cannot be negative");
    }
}

} // namespace game

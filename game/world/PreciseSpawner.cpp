/*
 * Draws a count from one table and makes that many independent attempts, each of which may place
 * one item from a second table at a random point. Awake only reports bad content; Spawn checks it
 * again, so its draws do not meet a missing or empty table. A placed item is then linked to the
 * section above this spawner, if there is one.
 */
#include "game/world/PreciseSpawner.h"

#include "game/toolkit/StaticFunctions.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "game/world/LevelSection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

const char* PreciseSpawner::ContentError() const {
    if (spawnPoints.empty()) return "spawnPoints is empty";
    if (!numberOfItemsProbabilities || numberOfItemsProbabilities->ProbabilitiesList.empty())
        return "numberOfItemsProbabilities is missing or has no entries";
    if (!itemsProbabilities || itemsProbabilities->ProbabilitiesList.empty())
        return "itemsProbabilities is missing or has no entries";
    return nullptr;
}

void PreciseSpawner::Awake() {
    if (const char* error = ContentError())
        engine::Log::Error(
            "PreciseSpawner '" + gameObject()->name + "': " + error + "; it will spawn nothing", this);
}

void PreciseSpawner::Spawn() {
    _usedSpawnPoints.clear();
    if (ContentError()) return;
    const int count = numberOfItemsProbabilities->GetRandom();
    for (int i = 0; i < count; ++i)
        TrySpawnSingleItem();
}

// The roll is 1 to 100: a field of 0 lets no attempt through, 30 passes rolls 1 to 30, and 100
// passes them all.
void PreciseSpawner::TrySpawnSingleItem() {
    // Here the field is the chance of placing, not of skipping.
    if (engine::Random::Range(1, 101) <= skipItemSpawnProbability) SpawnSingleItem();
}

void PreciseSpawner::SpawnSingleItem() {
    ItemConfig* config = itemsProbabilities->GetRandom();
    TransformRef point = limitOnePointToOneItem
                             ? StaticFunctions::GetRandomElement(spawnPoints, _usedSpawnPoints)
                             : StaticFunctions::GetRandomElement(spawnPoints);
    // An unset config or point uses up the attempt; no other is drawn in its place.
    if (!config || !point) return;
    WorldItemObject* item =
        WorldItemsFactory::CreateFor(config->CreateInstance(), point->position(), point->rotation());
    // Loot laid with a section is not stored while it lies there untouched.
    if (item)
        if (LevelSection* section = GetComponentInParent<LevelSection>(true))
            item->SetSpawnedBySection(section->gameObject());
}

} // namespace game

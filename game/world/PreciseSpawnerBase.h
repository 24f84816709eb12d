#pragma once

#include "game/toolkit/StaticFunctions.h"
#include "game/toolkit/TransformRef.h"
#include "game/world/BaseProbabilities.h"
#include "game/world/NumberProbabilities.h"
#include "game/world/Spawner.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

// Places a table-drawn number of weighted targets at spawn points: each attempt may be skipped
// by chance, picks its target honouring the table's caps against what this spawn already
// picked, and prefers points not used yet. The work can be spread over frames or delays.
// One OnSpawnedAnyItemEvent per target actually placed.
template <class T> class PreciseSpawnerBase : public Spawner {
public:
    std::vector<TransformRef> spawnPoints;
    NumberProbabilities* numberOfItemsProbabilities = nullptr;
    // One attempt per spawn point instead of drawing the number.
    bool getNumberOfItemsFromSpawnPoints = false;
    BaseProbabilities<T>* itemsProbabilities = nullptr;
    bool optimizedSpawning = false;
    // Attempts per batch when spreading (a batch holds at least one).
    std::int32_t maxSpawnPerFrame = 0;
    bool useCustomOptimizedTimings = false;
    float customBetweenSpawnDelay = 0.0f;
    float customBeforeSpawnDelay = 0.0f;
    // Percent chance (0 to 100) that an attempt places nothing.
    std::int32_t skipItemSpawnProbability = 0;
    bool limitOnePointToOneItem = false;
    bool debugLog = false;

    void Spawn() override {
        _usedSpawnPoints.clear();
        _usedItems.clear();
        if (!CanSpawn()) return;
        const int count = getNumberOfItemsFromSpawnPoints
                              ? static_cast<int>(spawnPoints.size())
                              : static_cast<int>(numberOfItemsProbabilities->GetRandom());
        if (optimizedSpawning)
            StartRoutine(SpawnItemsOptimized(count));
        else
            SpawnItemsInstant(count);
    }

    std::string ContentError() const override {
        if (spawnPoints.empty()) return "spawnPoints is empty";
        if (!itemsProbabilities) return "itemsProbabilities is not set";
        if (itemsProbabilities->ProbabilitiesList.empty()) return "itemsProbabilities has no entries";
        if (!getNumberOfItemsFromSpawnPoints) {
            if (!numberOfItemsProbabilities) return "numberOfItemsProbabilities is not set";
            if (numberOfItemsProbabilities->ProbabilitiesList.empty())
                return "numberOfItemsProbabilities has no entries";
        }
        return {};
    }

    void SpawnItemsInstant(int count) {
        for (int i = 0; i < count; ++i)
            TrySpawnSingleItem();
        LogSpawned(count);
    }

    engine::Routine SpawnItemsOptimized(int count) {
        if (count > 0 && useCustomOptimizedTimings) co_await engine::WaitForSeconds(customBeforeSpawnDelay);
        int inBatch = 0;
        for (int i = 0; i < count; ++i) {
            TrySpawnSingleItem();
            if (++inBatch >= maxSpawnPerFrame) {
                if (useCustomOptimizedTimings)
                    co_await engine::WaitForSeconds(customBetweenSpawnDelay);
                else
                    co_await engine::WaitForNextFrame();
                inBatch = 0;
            }
        }
        LogSpawned(count);
    }

    void TrySpawnSingleItem() {
        const int roll = engine::Random::Range(1, 101);
        if (roll <= skipItemSpawnProbability) return;
        SpawnSingleItem();
        if (debugLog)
            engine::Log::Info(engine::Format("Random: {0} / {1} || SpawnSingleItem - {2}", roll,
                                             static_cast<int>(skipItemSpawnProbability), gameObject()->name),
                              this);
    }

    void SpawnSingleItem() {
        T target = itemsProbabilities->GetRandom(&_usedItems);
        // Counts against its cap even when it cannot be placed.
        _usedItems.push_back(target);

        TransformRef point;
        if (limitOnePointToOneItem && _usedSpawnPoints.size() < spawnPoints.size())
            point = StaticFunctions::GetRandomElement(spawnPoints, _usedSpawnPoints);
        else
            point = StaticFunctions::GetRandomElement(spawnPoints);
        if (point &&
            std::find(_usedSpawnPoints.begin(), _usedSpawnPoints.end(), point) == _usedSpawnPoints.end())
            _usedSpawnPoints.push_back(point);

        if (IsPresent(target) && point)
            if (InstantiateTargetAtPoint(target, point.Get())) OnSpawnedAnyItem();
    }

    // Places one target; false when nothing could be made (then nothing is parented, thrown or
    // announced).
    virtual bool InstantiateTargetAtPoint(T target, engine::Transform* point) = 0;

    const std::vector<TransformRef>& usedSpawnPoints() const { return _usedSpawnPoints; }
    const std::vector<T>& usedItems() const { return _usedItems; }

protected:
    static bool IsPresent(const T& target) {
        if constexpr (std::is_pointer_v<T>)
            return target != nullptr;
        else if constexpr (requires { target.empty(); })
            return !target.empty();
        else
            return true;
    }

private:
    void LogSpawned(int count) {
        if (debugLog)
            engine::Log::Info(engine::Format("{0} Spawned {1} out of {2}", gameObject()->name,
                                             static_cast<int>(_usedItems.size()), count),
                              this);
    }

    // Points chosen in the current spawn (each once).
    std::vector<TransformRef> _usedSpawnPoints;
    // Targets picked in the current spawn, one element per pick.
    std::vector<T> _usedItems;
};

} // namespace game

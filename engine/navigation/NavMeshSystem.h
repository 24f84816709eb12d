#pragma once

// The Detour side of the navigation kind. Only the navigation sources include this header.

#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
class NavMeshGeometry;
}

namespace engine::navigation_detail {

struct AgentState {
    NavMeshAgent* agent = nullptr;
    dtPathCorridor corridor;
    dtPolyRef ref = 0;   // the polygon under the agent; 0 off the mesh
    glm::vec3 pos{0.0f}; // on the mesh
    glm::vec3 lastWritten{0.0f};
    bool written = false; // lastWritten holds what the agent last put in its transform
    bool registered = false;
    bool hasPath = false, pending = false, stopped = false;
    glm::vec3 requested{0.0f};   // what SetDestination asked for
    glm::vec3 destination{0.0f}; // where the path ends
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    glm::vec3 velocity{0.0f};
    glm::vec3 steer{0.0f};
    float remaining = 0.0f;
    std::uint64_t remainingFrame = ~0ull;
    std::uint64_t triedVersion = ~0ull;   // mesh version of the last failed placement
    glm::vec3 triedAt{0.0f};              // and where it was tried
    std::uint64_t checkedVersion = ~0ull; // mesh version the path was last checked against
    AgentState() { corridor.init(256); }
};

// The navigation mesh, its tiles and regions, the worker threads that build tiles, and the
// agents: an engine module whose OnAfterUpdate gathers geometry for a few of the tiles that need
// building, applies finished tiles (within a time budget) and moves the agents.
class NavMeshSystem : public EngineModule {
public:
    static NavMeshSystem& Get();
    static NavMeshSystem* IfExists();

    NavMeshRegionId AddRegion(const Bounds& bounds, const Object* owner);
    void RemoveRegion(NavMeshRegionId id);
    void RebuildArea(const Bounds& bounds);
    void FinishBuilding();
    bool isBuilding() const;
    int tileCount() const;
    int regionCount() const { return static_cast<int>(regions_.size()); }
    bool Sample(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask);

    const NavMeshBuildSettings& settings() const { return settings_; }
    bool SetSettings(const NavMeshBuildSettings& s);

    void AddSource(NavMeshGeometry* g);
    void RemoveSource(NavMeshGeometry* g);

    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);
    bool Warp(AgentState& st, const glm::vec3& position);
    bool SetDestination(AgentState& st, const glm::vec3& target);
    void ResetPath(AgentState& st);
    float Remaining(AgentState& st);

    void OnAfterUpdate() override;
    void OnSceneUnloaded() override;

private:
    NavMeshSystem();
    struct TileState {
        int cover = 0;
        std::uint64_t generation = 0;
        dtTileRef ref = 0;
        bool dirty = false;
        int pending = 0;
    };
    struct Region {
        Bounds bounds;
        Ref<Object> owner;
        bool owned = false; // made by a component (kept until it goes), else by code (dropped at unload)
        std::vector<TileCoord> tiles;
    };
    struct Job {
        TileCoord coord;
        std::uint64_t generation = 0, epoch = 0;
        std::shared_ptr<const InputGeometry> geometry;
        NavMeshBuildSettings settings;
    };
    struct Done {
        TileCoord coord;
        std::uint64_t generation = 0, epoch = 0;
        TileResult result;
    };

    static std::int64_t Key(TileCoord c) {
        return (static_cast<std::int64_t>(c.x) << 32) ^ static_cast<std::uint32_t>(c.y);
    }
    void EnsureMesh();
    void DropMesh();
    std::vector<TileCoord> TilesOf(const Bounds& b) const;
    void MarkDirty(TileCoord c);
    void MarkDirtyArea(const Bounds& b);
    // Gathers the geometry of up to maxTiles dirty tiles and hands them to the workers.
    void Dispatch(std::size_t maxTiles);
    void StartWorkers();
    void WorkerLoop();
    void ApplyResults(double budgetMs);
    void Apply(Done& d);
    void UpdateAgents(float dt);
    void UpdateAgent(AgentState& st, float dt, int& pathBudget);
    bool TryPlace(AgentState& st, const glm::vec3& position);
    void ComputePath(AgentState& st);
    void WriteTransform(AgentState& st);
    glm::vec3 Extents(const NavMeshAgent& a) const;

    NavMeshBuildSettings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    std::uint64_t epoch_ = 1;
    std::uint64_t meshVersion_ = 0;

    std::map<NavMeshRegionId, Region> regions_;
    NavMeshRegionId nextRegion_ = 1;
    std::unordered_map<std::int64_t, TileState> tiles_;
    std::vector<TileCoord> dirty_;
    int pendingJobs_ = 0;    // dispatched and not yet applied or dropped
    std::deque<Done> ready_; // finished, waiting for the main thread

    std::vector<NavMeshGeometry*> sources_;
    // Where each source's colliders lay when they were last walked, and where the source stood
    // then. Sources are the land's static scenery; one whose own object moves is walked again,
    // and one whose parts change is registered again by being disabled and enabled.
    struct SourceBounds {
        Bounds bounds;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool valid = false;
    };
    std::unordered_map<const NavMeshGeometry*, SourceBounds> sourceBounds_;
    std::vector<NavMeshAgent*> agents_;
    bool registered_ = false;

    // Worker side.
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    int busy_ = 0;
    std::vector<std::thread> workers_;
};

} // namespace engine::navigation_detail

#pragma once

#include "engine/core/MathUtil.h"
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace engine {

// The nearest point found on the navigation mesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = Mathf::Infinity;
    int mask = 0; // the area bit of the polygon found
    bool hit = false;
};

// What the mesh is built for: one agent type ("Humanoid", id 0) whose size decides where it fits.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;  // the highest step it walks up
    float agentSlope = 45.0f; // degrees
    float voxelSize = 0.2f;   // horizontal cell of the build grid (metres)
    float voxelHeight = 0.1f; // vertical cell
    int tileSize = 160;       // cells per tile side: 32 m tiles with the default cell
};

// Names a region of tiles added with NavMesh::AddRegion; 0 is none.
using NavMeshRegionId = std::uint32_t;

// The tiled navigation mesh. Tiles are built from the colliders of objects carrying a
// NavMeshGeometry (non-trigger, enabled, active) and live while a region covers them: adding a
// region builds the tiles it touches, removing it drops the tiles nobody else covers and
// rebuilds the ones it shared, leaving the rest alone. Asynchronous builds run on worker threads
// and land over the following frames; the frame never waits for them.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within maxDistance (a ball) of `source`, over the areas of
    // `areaMask`. False, and a hit with hit == false, when there is none.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);

    // Tiles for `bounds` (world box), built on worker threads and applied on the main thread.
    static NavMeshRegionId AddRegion(const Bounds& bounds);
    // The same, built before it returns (tests, loading screens).
    static NavMeshRegionId AddRegionNow(const Bounds& bounds);
    static void RemoveRegion(NavMeshRegionId id);
    // The tiles of `bounds` that a region covers are built again from the current geometry.
    static void RebuildArea(const Bounds& bounds);
    // Waits for every pending tile and applies it.
    static void FinishBuilding();
    static bool isBuilding();
    static int tileCount();
    static int regionCount();

    // The agent-type table.
    static int GetSettingsCount();
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    static std::string GetSettingsNameFromID(int agentTypeID); // "" for an unknown id
    // Changes the build settings; refused with a log line while tiles exist or are being built.
    static bool SetBuildSettings(const NavMeshBuildSettings& settings);
};

} // namespace engine

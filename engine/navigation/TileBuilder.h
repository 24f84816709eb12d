#pragma once

// The Recast side of a tile build: pure functions of their inputs, safe on a worker thread.

#include "engine/navigation/NavMesh.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::navigation_detail {

// World-space triangles gathered on the main thread for a batch of tiles.
struct InputGeometry {
    std::vector<float> vertices;         // x, y, z
    std::vector<int> triangles;          // three vertex indices each
    std::vector<unsigned char> walkable; // per triangle
    std::vector<float> triangleBounds;   // min x, min z, max x, max z per triangle
    // The insides of convex colliders (boxes, balls, capsules): their footprint from just below
    // their bottom to just under their top is never walkable, so a closed house holds no island
    // of mesh on its floor.
    struct Solid {
        std::vector<float> footprint; // convex, x y z per corner (y unused)
        float minX, minZ, maxX, maxZ;
        float bottom, top;
    };
    std::vector<Solid> solids;
    void Add(const std::vector<glm::vec3>& verts, const std::vector<std::uint32_t>& indices, bool isWalkable);
    void AddSolid(const std::vector<glm::vec3>& verts);
};

struct TileCoord {
    int x = 0, y = 0;
    bool operator==(const TileCoord&) const = default;
};

struct TileResult {
    unsigned char* data = nullptr; // dtAlloc'ed; owned by whoever holds it
    int size = 0;
    std::string error;
};

// Builds the Detour data of one tile: world box [tileMin, tileMax] in x and z.
TileResult BuildTile(const InputGeometry& geometry, const NavMeshBuildSettings& settings, TileCoord coord);

// Side of a tile in world units.
inline float TileWorldSize(const NavMeshBuildSettings& s) {
    return s.voxelSize * static_cast<float>(s.tileSize);
}

} // namespace engine::navigation_detail

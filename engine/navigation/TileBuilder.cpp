/*
 * Turns gathered world triangles into one tile of Detour navigation data. Add and AddSolid fill an
 * InputGeometry with triangles, their flat bounds, and convex footprints whose insides must hold
 * no mesh. BuildTile then picks what reaches its tile and runs the Recast stages in a fixed order,
 * from voxels through regions and contours to polygons, each stage reading the one before. It only
 * reads the geometry and keeps its working data local, so one InputGeometry can serve several
 * builds at once. A result with null data and an empty error is a tile with nothing to walk on.
 */
#include "engine/navigation/TileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::navigation_detail {
namespace {

// Makes a Recast free function a stateless deleter, so each early return in BuildTile releases
// whatever was allocated up to then.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Detour's default query filter rejects a polygon whose flags are all zero, so a polygon needs
// this bit to be found.
constexpr unsigned short kWalkFlag = 1;

} // namespace

// Every index must be below verts.size(). One or two indices left over after the last full
// triangle are ignored.
void InputGeometry::Add(const std::vector<glm::vec3>& verts, const std::vector<std::uint32_t>& indices,
                        bool isWalkable) {
    // Taken before the new vertices go in, because it shifts the caller's indices past those
    // already stored: with 8 stored, index 2 becomes 10.
    const int base = static_cast<int>(vertices.size() / 3);
    for (auto& v : verts)
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = verts[indices[i]];
        const glm::vec3& b = verts[indices[i + 1]];
        const glm::vec3& c = verts[indices[i + 2]];
        triangles.insert(triangles.end(),
                         {base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                          base + static_cast<int>(indices[i + 2])});
        walkable.push_back(isWalkable ? 1 : 0);
        // Only x and z are kept, since tiles divide the world seen from above and BuildTile
        // selects triangles by these four numbers.
        triangleBounds.insert(triangleBounds.end(), {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                                                     std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})});
    }
}

// Corners that give no area from above, being too few, coincident or all on one line, add no
// solid.
void InputGeometry::AddSolid(const std::vector<glm::vec3>& verts) {
    if (verts.size() < 3) return;
    // Convex hull of the corners seen from above (monotone chain).
    std::vector<glm::vec2> pts;
    float bottom = verts[0].y, top = verts[0].y;
    for (auto& v : verts) {
        // From here to the footprint, the y of a 2D point is world z.
        pts.push_back({v.x, v.z});
        bottom = std::min(bottom, v.y);
        top = std::max(top, v.y);
    }
    std::sort(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Sorting has put equal points side by side, so this removes them all. The eight corners of an
    // upright unit box leave four points.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return;
    // Positive when o, a, b turn counter-clockwise in the (x, z) plane, zero when they lie on one
    // line.
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Drops points that turn clockwise or lie on a straight edge. For the unit square, (0,1)
        // is pushed and then dropped when (1,0) arrives, leaving (0,0), (1,0), (1,1) after this
        // pass.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back builds the other side. Starting t one past the current count keeps the first
    // pass's points from being popped.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is a duplicate.
    hull.resize(k - 1);
    if (hull.size() < 3) return;
    Solid s;
    s.minX = s.maxX = hull[0].x;
    s.minZ = s.maxZ = hull[0].y;
    for (auto& p : hull) {
        s.footprint.insert(s.footprint.end(), {p.x, 0.0f, p.y});
        s.minX = std::min(s.minX, p.x);
        s.maxX = std::max(s.maxX, p.x);
        s.minZ = std::min(s.minZ, p.y);
        s.maxZ = std::max(s.maxZ, p.y);
    }
    s.bottom = bottom;
    s.top = top;
    solids.push_back(std::move(s));
}

TileResult BuildTile(const InputGeometry& geom, const NavMeshBuildSettings& s, TileCoord coord) {
    TileResult out;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never lets the agent
    // through a tighter gap or up a higher step than its settings allow.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The border brings in geometry from neighbouring tiles, so that erosion and regions near the
    // edge see what lies beyond it. With 0.25 voxels and radius 0.5 it is 2 + 3 = 5 cells.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch * 1.0f;

    // With 64 cells of 0.25 a tile is 16 wide. Tile 1 with a border of 1.25 then spans 14.75 to
    // 33.25, which is the 74 cells of cfg.width.
    const float tw = TileWorldSize(s);
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    const float minX = static_cast<float>(coord.x) * tw - border,
                maxX = static_cast<float>(coord.x + 1) * tw + border;
    const float minZ = static_cast<float>(coord.y) * tw - border,
                maxZ = static_cast<float>(coord.y + 1) * tw + border;

    // The triangles reaching into this tile (with its border).
    std::vector<int> tris;
    std::vector<unsigned char> walk;
    float minY = 1e30f, maxY = -1e30f;
    const std::size_t ntri = geom.triangles.size() / 3;
    for (std::size_t t = 0; t < ntri; ++t) {
        const float* b = &geom.triangleBounds[t * 4];
        if (b[2] < minX || b[0] > maxX || b[3] < minZ || b[1] > maxZ) continue;
        for (int k = 0; k < 3; ++k) {
            int vi = geom.triangles[t * 3 + static_cast<std::size_t>(k)];
            float y = geom.vertices[static_cast<std::size_t>(vi) * 3 + 1];
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            tris.push_back(vi);
        }
        // Runs parallel to the triples in tris, so entry t below is the t-th selected triangle,
        // not the t-th of geom.
        walk.push_back(geom.walkable[t]);
    }
    if (tris.empty()) return out; // nothing to walk on: an empty tile

    cfg.bmin[0] = minX;
    // The margin keeps the lowest surface off the floor of the grid, and the agent's height is
    // added above the highest one.
    cfg.bmin[1] = minY - 1.0f;
    cfg.bmin[2] = minZ;
    cfg.bmax[0] = maxX;
    cfg.bmax[1] = maxY + s.agentHeight + 1.0f;
    cfg.bmax[2] = maxZ;

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "could not create the heightfield";
        return out;
    }
    const int nt = static_cast<int>(tris.size() / 3);
    const int nv = static_cast<int>(geom.vertices.size() / 3);
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geom.vertices.data(), nv, tris.data(), nt,
                            areas.data());
    // Unwalkable triangles are still rasterized: they block and limit headroom, but nothing can
    // stand on them.
    for (int t = 0; t < nt; ++t)
        if (!walk[static_cast<std::size_t>(t)]) areas[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&ctx, geom.vertices.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb)) {
        out.error = "could not rasterize the geometry";
        return out;
    }
    // This filter can make spans walkable while the next two only take walkability away, so it
    // runs first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        out.error = "could not build the compact heightfield";
        return out;
    }
    solid.reset();
    // Inside solids: from a little under the bottom (the ground a house stands on) to under the
    // top (which stays walkable: the ground's own slab is a solid too).
    for (const auto& s : geom.solids) {
        // Inside this loop s is the solid and hides the build settings.
        if (s.maxX < minX || s.minX > maxX || s.maxZ < minZ || s.minZ > maxZ) continue;
        // With voxels 0.25 high, a solid from 0 to 3 is cleared from -0.5 to 2.5, and one 0.5
        // thick or less is skipped.
        const float top = s.top - cfg.ch * 2.0f;
        if (top <= s.bottom) continue; // too thin to hold anything
        rcMarkConvexPolyArea(&ctx, s.footprint.data(), static_cast<int>(s.footprint.size() / 3),
                             s.bottom - cfg.ch * 2.0f, top, RC_NULL_AREA, *chf);
    }
    // Runs after the solids are cut out, so the mesh also keeps the agent's radius away from them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        out.error = "could not erode the walkable area";
        return out;
    }
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        out.error = "could not build the regions";
        return out;
    }
    Contours cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.error = "could not build the contours";
        return out;
    }
    if (cset->nconts == 0) return out;
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        out.error = "could not build the polygons";
        return out;
    }
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.error = "could not build the detail mesh";
        return out;
    }
    if (pmesh->npolys == 0) return out;
    // Detour stores vertex indices in 16 bits. Testing here gives this case its own message.
    if (pmesh->nverts >= 0xffff) {
        out.error = "too many vertices in one tile";
        return out;
    }
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = coord.x;
    params.tileY = coord.y;
    params.tileLayer = 0;
    // Building the contours has already taken the border off these bounds, so they cover the tile
    // alone.
    std::copy(pmesh->bmin, pmesh->bmin + 3, params.bmin);
    std::copy(pmesh->bmax, pmesh->bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        out.error = "could not create the tile data";
        return out;
    }
    // The buffer comes from dtAlloc and passes to the caller, while the Recast meshes it was built
    // from are freed on return.
    out.data = data;
    out.size = size;
    return out;
}

} // namespace engine::navigation_detail

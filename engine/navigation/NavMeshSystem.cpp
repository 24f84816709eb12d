/*
 * Owns the Detour mesh, builds its tiles on worker threads and walks the agents over it. Regions
 * raise a tile's cover count and mark it dirty; Dispatch gathers collider geometry on the main
 * thread and queues jobs, workers turn them into tile data, and Apply puts that into the mesh. The
 * job and result queues and busy_ are shared with the workers under mutex_, while the worker loop
 * itself leaves tiles, mesh and agents alone. Epoch and generation numbers expose results that
 * come too late, and meshVersion_ tells agents that polygons they hold may be gone.
 */
#include "engine/navigation/NavMeshSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/physics/Collider.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_set>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine::navigation_detail {
namespace {

constexpr int kMaxTiles = 4096;        // 12 bits of a polygon ref
constexpr int kMaxPolysPerTile = 1024; // 10 bits; 10 are left for the salt
constexpr int kMaxPath = 256;
constexpr int kPathsPerFrame = 16;
// Main-thread time for adding finished tiles to the mesh in one frame (at least one is added).
// Adding a tile is quick, but a section's worth landing together is spread over a few frames
// instead of stalling one.
constexpr double kApplyBudgetMs = 0.5;
// Tiles whose geometry is gathered in one frame. Gathering walks every collider of the land
// under them on the main thread: a whole section's worth at once (twenty tiles and more) takes
// a frame's share of the CPU, a few at a time keep each frame's part small while the workers
// still have tiles queued.
constexpr std::size_t kTilesGatheredPerFrame = 2;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A convex collider whose inside can be closed off from the bottom to under its top: balls and
// capsules, and boxes lying level (a tilted box may be a ramp, walked on all along its slope).
bool IsSolid(const Collider& c) {
    if (c.shapeType() == ColliderShape::Mesh) return false;
    if (c.shapeType() != ColliderShape::Box) return true;
    const glm::quat r = c.transform()->rotation();
    // One axis near the vertical is enough, so a box lying on its side counts as level. 0.985 is
    // the cosine of about 10 degrees: a box tilted by 20 gives 0.94 and is not solid.
    for (const glm::vec3& axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        if (std::fabs((r * axis).y) > 0.985f) return true;
    return false;
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

NavMeshSystem::NavMeshSystem() {
    // A polygon passes the filter only if bit 0 of its flags is set.
    filter_.setIncludeFlags(1);
    filter_.setExcludeFlags(0);
}

namespace {
NavMeshSystem*& Instance() {
    static NavMeshSystem* s = nullptr;
    return s;
}
} // namespace

NavMeshSystem& NavMeshSystem::Get() {
    // Never freed: worker threads and components may outlive static destruction at exit.
    auto*& s = Instance();
    if (!s) s = new NavMeshSystem();
    if (!s->registered_) {
        // Set before AddModule, so a nested call to Get from there would not add the module twice.
        s->registered_ = true;
        FrameLoop::AddModule(s);
    }
    return *s;
}

NavMeshSystem* NavMeshSystem::IfExists() {
    // Null until the first Get. Teardown code asks here so that it does not create the system just
    // to leave it.
    return Instance();
}

void NavMeshSystem::EnsureMesh() {
    if (mesh_) return;
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0.0f;
    // Tiles are square and the grid starts at the world origin, which is what TilesOf assumes when
    // it divides world coordinates by the same width.
    params.tileWidth = params.tileHeight = TileWorldSize(settings_);
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolysPerTile;
    if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_, 4096)))
        Log::Error("Navigation mesh could not be created");
}

void NavMeshSystem::DropMesh() {
    if (query_) dtFreeNavMeshQuery(query_);
    if (mesh_) dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    ++epoch_; // builds still running belong to the old mesh
    ++meshVersion_;
    tiles_.clear();
    dirty_.clear();
    // Results not yet added still own their data; tiles in the mesh were freed along with it.
    for (auto& d : ready_)
        dtFree(d.result.data);
    ready_.clear();
    // Jobs still out are written off here in one go. Apply returns on their old epoch before it
    // decrements, so the count does not drop below zero when they land.
    pendingJobs_ = 0;
}

std::vector<TileCoord> NavMeshSystem::TilesOf(const Bounds& b) const {
    const float tw = TileWorldSize(settings_);
    const glm::vec3 mn = b.min(), mx = b.max();
    // Floor, not a plain cast, keeps negative coordinates right: with tiles 32 wide, x from -5 to
    // 40 covers columns -1, 0 and 1, while a cast would put -5 into column 0.
    const int x0 = static_cast<int>(std::floor(mn.x / tw)), x1 = static_cast<int>(std::floor(mx.x / tw));
    const int y0 = static_cast<int>(std::floor(mn.z / tw)), y1 = static_cast<int>(std::floor(mx.z / tw));
    std::vector<TileCoord> out;
    // A box this wide yields no tiles: AddRegion then refuses it, and MarkDirtyArea marks nothing.
    if (x1 - x0 > 4096 || y1 - y0 > 4096) return out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.push_back({x, y});
    return out;
}

void NavMeshSystem::MarkDirty(TileCoord c) {
    auto it = tiles_.find(Key(c));
    // Tiles that no region covers are never queued, so geometry may change outside the regions
    // without causing builds. The flag spares a waiting tile a second entry.
    if (it == tiles_.end() || it->second.cover <= 0 || it->second.dirty) return;
    it->second.dirty = true;
    dirty_.push_back(c);
}

void NavMeshSystem::MarkDirtyArea(const Bounds& b) {
    for (TileCoord c : TilesOf(b))
        MarkDirty(c);
}

NavMeshRegionId NavMeshSystem::AddRegion(const Bounds& bounds, const Object* owner) {
    // The height is not checked for sign, because tiles are chosen by x and z alone.
    if (!Finite(bounds.center) || !Finite(bounds.extents) || bounds.extents.x < 0 || bounds.extents.z < 0) {
        Log::Error("Navigation region bounds must be finite and not negative; no region is added");
        return 0;
    }
    auto tiles = TilesOf(bounds);
    if (tiles.empty() || tiles.size() > static_cast<std::size_t>(kMaxTiles)) {
        Log::Error("Navigation region is too large for the tile grid; no region is added");
        return 0;
    }
    EnsureMesh();
    NavMeshRegionId id = nextRegion_++;
    Region& r = regions_[id];
    r.bounds = bounds;
    r.owner.Reset(const_cast<Object*>(owner));
    // Kept apart from the owner handle, so that a region made without an owner can be told from
    // one whose owner has since gone.
    r.owned = owner != nullptr;
    r.tiles = tiles;
    for (TileCoord c : tiles) {
        // cover counts the regions lying over a tile, and the lookup creates the entry on first
        // use. It has to rise before MarkDirty, which ignores uncovered tiles.
        ++tiles_[Key(c)].cover;
        MarkDirty(c);
    }
    return id;
}

void NavMeshSystem::RemoveRegion(NavMeshRegionId id) {
    auto it = regions_.find(id);
    if (it == regions_.end()) return;
    // Taken out first, since erasing the region destroys its list.
    std::vector<TileCoord> tiles = std::move(it->second.tiles);
    regions_.erase(it);
    for (TileCoord c : tiles) {
        auto t = tiles_.find(Key(c));
        if (t == tiles_.end()) continue;
        TileState& s = t->second;
        if (--s.cover > 0) {
            // Shared with a region that stays: built again from what is left.
            MarkDirty(c);
            continue;
        }
        ++s.generation; // a build still running for it is dropped when it lands
        s.dirty = false;
        if (s.ref && mesh_) {
            mesh_->removeTile(s.ref, nullptr, nullptr);
            ++meshVersion_;
        }
        s.ref = 0;
        // With builds still out the entry stays until the last one lands. Erased and made again,
        // it would start its generations over, and an old result could pass for a new one.
        if (s.pending == 0) tiles_.erase(t);
    }
    std::erase_if(dirty_, [&](TileCoord c) { return tiles_.find(Key(c)) == tiles_.end(); });
}

void NavMeshSystem::RebuildArea(const Bounds& bounds) {
    MarkDirtyArea(bounds);
}

bool NavMeshSystem::isBuilding() const {
    // Finished results waiting to be added count as well, because a job leaves pendingJobs_ in
    // Apply, not when its worker is done.
    return !dirty_.empty() || pendingJobs_ > 0;
}

int NavMeshSystem::tileCount() const {
    int n = 0;
    for (auto& [k, s] : tiles_)
        if (s.ref) ++n;
    return n;
}

bool NavMeshSystem::SetSettings(const NavMeshBuildSettings& s) {
    if (isBuilding() || tileCount() > 0 || !regions_.empty()) {
        Log::Error("Navigation build settings can only change while no region exists");
        return false;
    }
    // The comparisons are written negated so that NaN is refused too: NaN > 0 is false, and its
    // negation is true.
    if (!(s.agentRadius > 0) || !(s.agentHeight > 0) || !(s.agentClimb >= 0) || !(s.agentSlope > 0) ||
        !(s.agentSlope < 90) || !(s.voxelSize > 0) || !(s.voxelHeight > 0) || s.tileSize < 16 ||
        s.tileSize > 1024) {
        Log::Error("Navigation build settings are out of range; the change is refused");
        return false;
    }
    // The tile width is fixed when the mesh is set up, so even an empty mesh has to go. The next
    // AddRegion makes one with the new settings.
    DropMesh();
    settings_ = s;
    settings_.agentTypeID = 0;
    return true;
}

// ---- building ----

void NavMeshSystem::AddSource(NavMeshGeometry* g) {
    // Its colliders are walked once here; the gathering reuses what was found until it moves.
    const Transform* at = g->transform();
    const Bounds b = g->bounds();
    sourceBounds_[g] = {b, at->position(), at->rotation(), true};
    if (std::find(sources_.begin(), sources_.end(), g) == sources_.end()) sources_.push_back(g);
    if (!tiles_.empty()) MarkDirtyArea(b);
}

void NavMeshSystem::RemoveSource(NavMeshGeometry* g) {
    // Where it was last seen whole: while it is destroyed its colliders may be gone already.
    const Transform* at = g->transform();
    auto known = sourceBounds_.find(g);
    const bool unmoved = known != sourceBounds_.end() && known->second.valid &&
                         known->second.position == at->position() && known->second.rotation == at->rotation();
    const Bounds b = unmoved ? known->second.bounds : g->bounds();
    sourceBounds_.erase(g);
    std::erase(sources_, g);
    if (!tiles_.empty()) MarkDirtyArea(b);
}

// Turns up to maxTiles dirty tiles into jobs that share one set of gathered triangles, so the
// worker loop has no need to read colliders while the scene goes on changing.
void NavMeshSystem::Dispatch(std::size_t maxTiles) {
    if (dirty_.empty() || !mesh_) return;
    // The oldest requests first; the rest wait for the next frames.
    std::vector<TileCoord> taken;
    if (dirty_.size() <= maxTiles) {
        taken.swap(dirty_);
    } else {
        taken.assign(dirty_.begin(), dirty_.begin() + static_cast<std::ptrdiff_t>(maxTiles));
        dirty_.erase(dirty_.begin(), dirty_.begin() + static_cast<std::ptrdiff_t>(maxTiles));
    }
    // The geometry of every tile asked for, gathered once on the main thread. Each tile is tested
    // on its own: the tiles of one frame may lie far apart (the boundary of a removed section and
    // the newest one), and the box around them all would take in the whole land between.
    const float tw = TileWorldSize(settings_);
    // A tile also takes in geometry a little past its edge, so that a wall just outside still
    // keeps agents of this radius away inside. With radius 0.5 and voxels of 0.2 the margin is (3
    // + 4) * 0.2 = 1.4.
    const float margin = (std::ceil(settings_.agentRadius / settings_.voxelSize) + 4) * settings_.voxelSize;
    struct Area {
        float minX, minZ, maxX, maxZ;
    };
    std::vector<Area> areas;
    areas.reserve(taken.size());
    for (TileCoord c : taken)
        areas.push_back({static_cast<float>(c.x) * tw - margin, static_cast<float>(c.y) * tw - margin,
                         static_cast<float>(c.x + 1) * tw + margin,
                         static_cast<float>(c.y + 1) * tw + margin});
    auto geometry = std::make_shared<InputGeometry>();
    std::unordered_set<const Collider*> seen;
    std::vector<glm::vec3> verts;
    std::vector<std::uint32_t> idx;
    // Height plays no part, as a tile is a full column; boxes that just touch an area count as
    // inside it.
    const auto outside = [&](const Bounds& b) {
        for (const Area& a : areas)
            if (!(b.max().x < a.minX || b.min().x > a.maxX || b.max().z < a.minZ || b.min().z > a.maxZ))
                return false;
        return true;
    };
    for (NavMeshGeometry* g : sources_) {
        if (!g->isActiveAndEnabled() || g->IsDestroyRequested()) continue;
        // A source that has not moved since it was last walked, and lay wholly outside these
        // tiles then, is skipped without walking its colliders again: most of the land is far
        // from the few tiles gathered in a frame.
        SourceBounds& known = sourceBounds_[g];
        const Transform* at = g->transform();
        if (known.valid && known.position == at->position() && known.rotation == at->rotation() &&
            outside(known.bounds))
            continue;
        // The record is made anew on this walk. If no collider counts, it stays a zero-size box at
        // the object.
        known = {Bounds(at->position(), glm::vec3(0.0f)), at->position(), at->rotation(), true};
        bool any = false;
        auto colliders = g->includeChildren ? g->gameObject()->GetComponentsInChildren<Collider>()
                                            : g->gameObject()->GetComponents<Collider>();
        for (Collider* c : colliders) {
            if (!c->isActiveAndEnabled() || c->isTrigger() || c->IsDestroyRequested()) continue;
            const Bounds b = c->bounds();
            if (any)
                known.bounds.Encapsulate(b);
            else
                known.bounds = b;
            any = true;
            // Nested markers can reach the same collider; the first one in sources_ adds it, and
            // its walkable setting wins. The test comes after the box has grown, so the remembered
            // bounds cover shared colliders too.
            if (!seen.insert(c).second) continue;
            if (outside(b)) continue;
            verts.clear();
            idx.clear();
            c->GetWorldTriangles(verts, idx);
            geometry->Add(verts, idx, g->walkable);
            if (IsSolid(*c)) geometry->AddSolid(verts);
        }
    }
    std::vector<Job> batch;
    for (TileCoord c : taken) {
        auto it = tiles_.find(Key(c));
        if (it == tiles_.end() || it->second.cover <= 0) continue;
        TileState& s = it->second;
        s.dirty = false;
        // The new number makes earlier builds of this tile stale, while pending goes on counting
        // them until they land.
        ++s.generation;
        ++s.pending;
        ++pendingJobs_;
        batch.push_back({c, s.generation, epoch_, geometry, settings_});
    }
    if (batch.empty()) return;
    StartWorkers();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& j : batch)
            jobs_.push_back(std::move(j));
    }
    wake_.notify_all();
}

void NavMeshSystem::StartWorkers() {
    if (!workers_.empty()) return;
    unsigned hw = std::thread::hardware_concurrency();
    // One hardware thread is left to the main thread, within one to four workers: 8 give 4, 2 give
    // 1. The count may be reported as 0 when unknown, which also gives 1.
    unsigned n = std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 4u);
    for (unsigned i = 0; i < n; ++i)
        workers_.emplace_back([this] { WorkerLoop(); });
}

// Takes jobs in queue order and builds with the lock released, so neither the main thread nor the
// other workers wait for a build. The loop has no exit, which fits a system that is never freed.
void NavMeshSystem::WorkerLoop() {
#ifdef __linux__
    // Builders yield to the frame: on a busy machine (or a phone's few cores) a worker at the main
    // thread's priority takes its core away for a whole scheduler slice.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return !jobs_.empty(); });
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Raised under the same lock that takes the job. Otherwise FinishBuilding could see an
        // empty queue and no busy worker while this tile was still to be built.
        ++busy_;
        lock.unlock();
        Done d{job.coord, job.generation, job.epoch, BuildTile(*job.geometry, job.settings, job.coord)};
        // Dropped before locking again: if this is the last job of its batch, the triangles are
        // freed without holding up the others.
        job.geometry.reset();
        lock.lock();
        done_.push_back(std::move(d));
        --busy_;
        idle_.notify_all();
    }
}

void NavMeshSystem::Apply(Done& d) {
    if (d.epoch != epoch_) {
        dtFree(d.result.data);
        return;
    }
    --pendingJobs_;
    auto it = tiles_.find(Key(d.coord));
    if (it == tiles_.end()) {
        dtFree(d.result.data);
        return;
    }
    TileState& s = it->second;
    --s.pending;
    // If a tile went out as generation 4 and again as 5, the result of 4 is thrown away in
    // whatever order they land. The last result for a tile no longer covered also removes its
    // entry.
    if (s.generation != d.generation || s.cover <= 0) {
        dtFree(d.result.data);
        if (s.cover <= 0 && s.pending == 0) tiles_.erase(it);
        return;
    }
    if (!d.result.error.empty())
        Log::Error("Navigation tile (" + std::to_string(d.coord.x) + ", " + std::to_string(d.coord.y) +
                   ") was not built: " + d.result.error);
    // Detour refuses a second tile at an occupied place, so the old one goes first. A result
    // without data leaves the place empty.
    if (s.ref) {
        mesh_->removeTile(s.ref, nullptr, nullptr);
        s.ref = 0;
    }
    if (d.result.data) {
        auto* header = reinterpret_cast<const dtMeshHeader*>(d.result.data);
        // The mesh was set up with room for 1024 polygons a tile in its refs, so a tile with 1025
        // cannot go in.
        if (header->polyCount > kMaxPolysPerTile) {
            Log::Error("Navigation tile (" + std::to_string(d.coord.x) + ", " + std::to_string(d.coord.y) +
                       ") has too many polygons; it is left out");
            dtFree(d.result.data);
        } else if (dtStatusFailed(
                       mesh_->addTile(d.result.data, d.result.size, DT_TILE_FREE_DATA, 0, &s.ref))) {
            Log::Error("Navigation tile could not be added");
            dtFree(d.result.data);
            s.ref = 0;
        }
    }
    // By now the data belongs to the mesh (DT_TILE_FREE_DATA) or has been freed above.
    d.result.data = nullptr;
    // Raised even when the new tile is empty, as the old polygons are gone and agents must look
    // again.
    ++meshVersion_;
}

void NavMeshSystem::ApplyResults(double budgetMs) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Moved out under one short lock, so the workers can go on while tiles are added. What the
        // time budget does not reach stays in ready_ for later frames.
        for (auto& d : done_)
            ready_.push_back(std::move(d));
        done_.clear();
    }
    const double start = NowMs();
    while (!ready_.empty()) {
        Done d = std::move(ready_.front());
        ready_.pop_front();
        Apply(d);
        // A budget of 0 means no limit, which FinishBuilding relies on.
        if (budgetMs > 0 && NowMs() - start > budgetMs) break;
    }
}

void NavMeshSystem::FinishBuilding() {
    // Gathers every dirty tile at once, without the limit that applies per frame.
    Dispatch(dirty_.size());
    // Help with the queue on this thread, then wait for the workers.
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (jobs_.empty()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++busy_;
        }
        Done d{job.coord, job.generation, job.epoch, BuildTile(*job.geometry, job.settings, job.coord)};
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back(std::move(d));
        --busy_;
    }
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue is not enough: a worker may still be building the last tile it took, and
        // its result is needed below.
        idle_.wait(lock, [&] { return jobs_.empty() && busy_ == 0; });
    }
    ApplyResults(0.0);
}

void NavMeshSystem::OnAfterUpdate() {
    // Agents still need their step once the mesh is dropped, to lose their polygon, path and
    // velocity.
    if (!mesh_ && agents_.empty()) return;
    Dispatch(kTilesGatheredPerFrame);
    if (pendingJobs_ > 0) ApplyResults(kApplyBudgetMs);
    // Runs after the new tiles are in, so agents notice a changed mesh in the same frame, before
    // they move.
    UpdateAgents(Time::deltaTime());
}

void NavMeshSystem::OnSceneUnloaded() {
    // Regions made by code belong to the scene; those of components go with their components.
    std::vector<NavMeshRegionId> drop;
    // The ids are collected first because RemoveRegion erases from the map walked here.
    for (auto& [id, r] : regions_)
        if (!r.owned || !r.owner) drop.push_back(id);
    for (auto id : drop)
        RemoveRegion(id);
    if (regions_.empty()) DropMesh();
}

// ---- queries ----

bool NavMeshSystem::Sample(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    // The negated comparison refuses a NaN distance as well, and a mask without bit 0 matches
    // nothing.
    if (!mesh_ || !Finite(source) || !(maxDistance >= 0.0f) || !(areaMask & 1)) return false;
    const float r = std::min(maxDistance, 1000.0f);
    const float ext[3] = {r, r, r};
    dtPolyRef polys[512];
    int n = 0;
    query_->queryPolygons(&source.x, ext, &filter_, polys, &n, 512);
    // The query box reaches beyond the sphere at its corners: with r = 1, a point at offset (0.9,
    // 0, 0.9) is 1.27 away. Starting from the squared radius rejects such points.
    float best = r * r;
    bool found = false;
    for (int i = 0; i < n; ++i) {
        float closest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(polys[i], &source.x, closest, nullptr))) continue;
        float d2 = dtVdistSqr(closest, &source.x);
        if (d2 <= best) {
            best = d2;
            hit.position = {closest[0], closest[1], closest[2]};
            found = true;
        }
    }
    if (!found) return false;
    hit.distance = std::sqrt(best);
    hit.mask = 1;
    hit.hit = true;
    return true;
}

// ---- agents ----

glm::vec3 NavMeshSystem::Extents(const NavMeshAgent& a) const {
    // Half sizes of the search box. The default agent (radius 0.5, height 2) looks 1 to each side
    // and 2 up and down; the lower limits keep the box usable for tiny agents.
    float h = std::max(a.radius * 2.0f, 0.5f);
    return {h, std::max(a.height, 1.0f), h};
}

void NavMeshSystem::AddAgent(NavMeshAgent* a) {
    AgentState& st = *a->state_;
    if (st.registered) return;
    st.registered = true;
    agents_.push_back(a);
    st.triedVersion = ~0ull;
    // Fails quietly if the tile is not built yet; UpdateAgent tries again when the mesh version
    // changes.
    TryPlace(st, a->transform()->position() - glm::vec3(0, a->baseOffset, 0));
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* a) {
    AgentState& st = *a->state_;
    if (!st.registered) return;
    st.registered = false;
    std::erase(agents_, a);
    st.ref = 0;
    st.hasPath = st.pending = false;
    st.velocity = glm::vec3(0.0f);
    st.written = false;
}

void NavMeshSystem::WriteTransform(AgentState& st) {
    NavMeshAgent& a = *st.agent;
    if (a.updatePosition) a.transform()->SetPosition(st.pos + glm::vec3(0, a.baseOffset, 0));
    // Read back instead of reusing the value set, so that rounding in the transform is not taken
    // for a move next frame. With updatePosition off it records where the object stands.
    st.lastWritten = a.transform()->position();
    st.written = true;
}

bool NavMeshSystem::TryPlace(AgentState& st, const glm::vec3& position) {
    st.ref = 0;
    // Noted before anything can fail, so that UpdateAgent does not repeat a hopeless search each
    // frame with the same mesh and place.
    st.triedVersion = meshVersion_;
    st.triedAt = position;
    if (!mesh_ || !Finite(position)) return false;
    glm::vec3 ext = Extents(*st.agent);
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a ref of 0 when the box holds no polygon, hence the second test.
    if (dtStatusFailed(query_->findNearestPoly(&position.x, &ext.x, &filter_, &ref, nearest)) || !ref)
        return false;
    st.ref = ref;
    st.pos = {nearest[0], nearest[1], nearest[2]};
    st.corridor.reset(ref, nearest);
    st.checkedVersion = meshVersion_;
    WriteTransform(st);
    return true;
}

bool NavMeshSystem::Warp(AgentState& st, const glm::vec3& position) {
    if (!st.registered) {
        Log::Warning("Warp needs an active and enabled navigation agent", st.agent);
        return false;
    }
    ResetPath(st);
    st.velocity = glm::vec3(0.0f);
    if (TryPlace(st, position)) return true;
    st.written = false;
    return false;
}

void NavMeshSystem::ResetPath(AgentState& st) {
    st.hasPath = st.pending = false;
    st.remaining = 0.0f;
    st.status = NavMeshPathStatus::PathInvalid;
    if (st.ref) st.corridor.reset(st.ref, &st.pos.x);
}

bool NavMeshSystem::SetDestination(AgentState& st, const glm::vec3& target) {
    if (!st.registered || !st.ref) {
        Log::Warning("SetDestination needs an active agent that is on the navigation mesh", st.agent);
        return false;
    }
    if (!Finite(target)) return false;
    // Targets get twice the reach of placement: for the default agent 2 to each side and 4 up and
    // down.
    glm::vec3 ext = Extents(*st.agent) * 2.0f;
    dtPolyRef endRef = 0;
    float endPt[3];
    if (dtStatusFailed(query_->findNearestPoly(&target.x, &ext.x, &filter_, &endRef, endPt)) || !endRef) {
        ResetPath(st);
        return false;
    }
    // A target that only moved a little (a chase) slides the end of the path along the surface.
    if (st.hasPath && !st.pending && glm::length(target - st.requested) < 1.0f && st.corridor.getLastPoly() &&
        mesh_->isValidPolyRef(st.corridor.getLastPoly())) {
        // The slide can be held up by a wall. It counts only if it ends within 0.1 of the wanted
        // point (0.01 squared); otherwise a full search is asked for below. On success requested
        // moves along, so a target creeping 0.5 per call can keep sliding.
        if (st.corridor.moveTargetPosition(endPt, query_, &filter_)) {
            const float* t = st.corridor.getTarget();
            if (dtVdistSqr(t, endPt) < 0.01f) {
                st.requested = target;
                st.destination = {t[0], t[1], t[2]};
                return true;
            }
        }
    }
    st.requested = target;
    st.destination = {endPt[0], endPt[1], endPt[2]};
    // hasPath is left alone, so an agent already walking follows its old path until ComputePath
    // replaces it.
    st.pending = true;
    return true;
}

void NavMeshSystem::ComputePath(AgentState& st) {
    st.pending = false;
    glm::vec3 ext = Extents(*st.agent) * 2.0f;
    dtPolyRef endRef = 0;
    float endPt[3];
    glm::vec3 target = st.destination;
    // Looked up again, because only the point was stored and tiles may have changed since the
    // request.
    if (dtStatusFailed(query_->findNearestPoly(&target.x, &ext.x, &filter_, &endRef, endPt)) || !endRef) {
        ResetPath(st);
        return;
    }
    dtPolyRef path[kMaxPath];
    int n = 0;
    dtStatus status = query_->findPath(st.ref, endRef, &st.pos.x, endPt, &filter_, path, &n, kMaxPath);
    if (dtStatusFailed(status) || n == 0) {
        ResetPath(st);
        return;
    }
    // The second test also catches a path cut off at kMaxPath polygons. In both cases the end
    // point is pulled onto the last polygon reached, so that the corridor's target lies on its
    // path.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[n - 1] != endRef;
    if (partial) query_->closestPointOnPoly(path[n - 1], endPt, endPt, nullptr);
    st.corridor.reset(st.ref, &st.pos.x);
    // setCorridor takes the target and the polygons but not the agent's position, which the reset
    // above provides.
    st.corridor.setCorridor(endPt, path, n);
    st.destination = {endPt[0], endPt[1], endPt[2]};
    st.hasPath = true;
    st.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    // Matches no real frame number, so Remaining measures the new path instead of returning its
    // cached value.
    st.remainingFrame = ~0ull;
}

float NavMeshSystem::Remaining(AgentState& st) {
    if (st.pending) return Mathf::Infinity;
    if (!st.hasPath || !st.ref) return st.remaining;
    // Measured at most once a frame for a path; repeated calls get the stored length.
    if (st.remainingFrame == Time::frameCount()) return st.remaining;
    constexpr int kCorners = 16;
    float corners[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef polys[kCorners];
    int n = st.corridor.findCorners(corners, flags, polys, kCorners, query_, &filter_);
    float sum = 0.0f;
    glm::vec3 prev = st.pos;
    for (int i = 0; i < n; ++i) {
        glm::vec3 c(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        sum += glm::length(c - prev);
        prev = c;
    }
    // Past 16 corners the rest is counted as one straight line, so a long winding path reads
    // shorter than it is.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) sum += glm::length(st.destination - prev);
    st.remaining = sum;
    st.remainingFrame = Time::frameCount();
    return sum;
}

void NavMeshSystem::UpdateAgents(float dt) {
    int pathBudget = kPathsPerFrame;
    for (std::size_t i = 0; i < agents_.size(); ++i)
        UpdateAgent(*agents_[i]->state_, dt, pathBudget);
}

void NavMeshSystem::UpdateAgent(AgentState& st, float dt, int& pathBudget) {
    // The order matters: transform writes and tile changes are settled first, since the path
    // search and the step below need a valid polygon under the agent.
    NavMeshAgent& a = *st.agent;
    Transform* t = a.transform();
    const glm::vec3 up(0, a.baseOffset, 0);

    // Put somewhere else by a transform write: placed anew there, the path asked for again.
    if (st.written && st.ref) {
        glm::vec3 tp = t->position();
        if (glm::length(tp - st.lastWritten) > 1e-3f) {
            const bool had = st.hasPath || st.pending;
            const glm::vec3 dest = st.requested;
            ResetPath(st);
            if (TryPlace(st, tp - up) && had) SetDestination(st, dest);
        }
    }
    // Tiles changed: the polygon under the agent (or on its path) may be gone.
    if (st.ref && st.checkedVersion != meshVersion_) {
        st.checkedVersion = meshVersion_;
        if (!mesh_ || !mesh_->isValidPolyRef(st.ref)) {
            const bool had = st.hasPath || st.pending;
            // The point first asked for is used again, not the snapped destination, so a path that
            // was cut short may now get all the way.
            const glm::vec3 dest = st.requested;
            st.hasPath = st.pending = false;
            st.velocity = glm::vec3(0.0f);
            if (TryPlace(st, st.pos) && had) SetDestination(st, dest);
        } else if (st.hasPath && !st.corridor.isValid(kMaxPath, query_, &filter_)) {
            // The agent's own polygon still stands, so it keeps its place and just searches again.
            st.pending = true;
        }
    }
    if (!st.ref) {
        // Off the mesh: tried again once tiles change, or once it is put somewhere else.
        const glm::vec3 at = t->position() - up;
        if (st.triedVersion != meshVersion_ || glm::length(at - st.triedAt) > 1e-3f) TryPlace(st, at);
        if (!st.ref) {
            st.velocity = glm::vec3(0.0f);
            st.hasPath = st.pending = false;
            return;
        }
    }
    // Of 20 agents asking in one frame, the first 16 in list order are served and 4 wait for the
    // next.
    if (st.pending && pathBudget > 0) {
        --pathBudget;
        ComputePath(st);
    }
    // Tested after the search, so a stopped agent still gets its path and can set off once
    // released.
    if (!st.hasPath || st.stopped) {
        st.velocity = glm::vec3(0.0f);
        return;
    }

    constexpr int kCorners = 3;
    float corners[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef polys[kCorners];
    const int n = st.corridor.findCorners(corners, flags, polys, kCorners, query_, &filter_);
    // Detour leaves out corners right beside the agent, so none at all means it stands at the end;
    // toEnd then stays 0.
    const bool endInSight = n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END);
    float toEnd = 0.0f;
    glm::vec3 prev = st.pos;
    for (int i = 0; i < n; ++i) {
        glm::vec3 c(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        // Measured flat, so a height difference does not keep the agent from arriving.
        toEnd += glm::length(glm::vec3(c.x - prev.x, 0, c.z - prev.z));
        prev = c;
    }
    // The small floor lets an agent with a stopping distance of 0 arrive in spite of rounding.
    if (endInSight && toEnd <= std::max(a.stoppingDistance, 0.01f)) {
        // Arrived.
        st.hasPath = false;
        st.velocity = glm::vec3(0.0f);
        st.remaining = toEnd;
        st.status = NavMeshPathStatus::PathComplete;
        return;
    }
    const glm::vec3 corner(corners[0], corners[1], corners[2]);
    st.steer = corner;
    float wanted = a.speed;
    // Caps the speed at what the remaining distance allows for braking, sqrt(2 * a * d). At
    // acceleration 8 and 1 to go that is 4.1, above the default 3.5, so nothing changes; at 0.25
    // it is 2.1. The added 0.1 keeps the agent creeping to the end instead of stalling.
    if (endInSight && a.autoBraking && a.acceleration > 0.0f)
        wanted = std::min(
            wanted, std::sqrt(2.0f * a.acceleration * std::max(0.0f, toEnd - a.stoppingDistance)) + 0.1f);
    glm::vec3 dir = corner - st.pos;
    dir.y = 0.0f;
    dir = Vec::SafeNormalize(dir);
    // Acceleration limits the change of the whole vector, so turning takes time just as speeding
    // up does: 8 over a 0.02 s frame allows 0.16.
    st.velocity = Vec::MoveTowards(st.velocity, dir * wanted, std::max(a.acceleration, 0.0f) * dt);
    glm::vec3 step = st.velocity * dt;
    const float toCorner = glm::length(glm::vec3(corner.x - st.pos.x, 0, corner.z - st.pos.z));
    if (endInSight && n == 1 && glm::length(step) > toCorner)
        step = corner - st.pos; // do not overshoot the end
    glm::vec3 next = st.pos + step;
    // The corridor slides the move along the walkable surface and stops it at edges, so the
    // position and polygon are read back from it; next may lie off the mesh.
    st.corridor.movePosition(&next.x, query_, &filter_);
    const float* p = st.corridor.getPos();
    st.pos = {p[0], p[1], p[2]};
    st.ref = st.corridor.getFirstPoly();
    WriteTransform(st);
    if (a.updateRotation) {
        glm::vec3 flat(st.velocity.x, 0.0f, st.velocity.z);
        // Nearly standing, the velocity gives no steady direction, so the agent keeps facing as it
        // was.
        if (glm::length(flat) > 0.05f)
            t->SetRotation(Quat::RotateTowards(t->rotation(), Quat::LookRotation(flat), a.angularSpeed * dt));
    }
}

} // namespace engine::navigation_detail

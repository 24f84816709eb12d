/*
 * Keeps one region registered while the surface is enabled; region_ holds its id, and 0 means
 * there is none.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

using navigation_detail::NavMeshSystem;

Bounds NavMeshSurface::bounds() const {
    const Transform* t = transform();
    // A mirrored scale would give a negative size: 120 at scale -1 still becomes 120.
    return Bounds(t->TransformPoint(center), glm::abs(size * t->lossyScale()));
}

void NavMeshSurface::OnEnable() {
    if (agentTypeID != 0)
        Log::Warning("NavMeshSurface: only agent type 0 is built; the surface uses it", this);
    auto& s = NavMeshSystem::Get();
    region_ = s.AddRegion(bounds(), this);
    // This blocks until every queued tile is built, those of other surfaces included.
    if (region_ && !buildAsync) s.FinishBuilding();
}

void NavMeshSurface::OnDisable() {
    RemoveData();
}

void NavMeshSurface::BuildNavMesh() {
    auto& s = NavMeshSystem::Get();
    if (region_)
        s.RebuildArea(bounds());
    else if (isActiveAndEnabled())
        region_ = s.AddRegion(bounds(), this);
    if (!buildAsync) s.FinishBuilding();
}

void NavMeshSurface::RemoveData() {
    if (!region_) return;
    if (auto* s = NavMeshSystem::IfExists()) s->RemoveRegion(region_);
    // Clearing the id makes a second call do nothing.
    region_ = 0;
}

} // namespace engine

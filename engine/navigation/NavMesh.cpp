/*
 * Forwards navigation calls to the single NavMeshSystem instance and answers the agent-type
 * lookups for one type, found at index 0 and id 0.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSystem.h"

namespace engine {

using navigation_detail::NavMeshSystem;

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavMeshSystem::Get().Sample(source, hit, maxDistance, areaMask);
}

NavMeshRegionId NavMesh::AddRegion(const Bounds& bounds) {
    return NavMeshSystem::Get().AddRegion(bounds, nullptr);
}

NavMeshRegionId NavMesh::AddRegionNow(const Bounds& bounds) {
    auto& s = NavMeshSystem::Get();
    NavMeshRegionId id = s.AddRegion(bounds, nullptr);
    // An id of 0 means no region was added, so there is nothing to wait for. Otherwise this waits
    // for all pending tiles, including those of earlier regions.
    if (id) s.FinishBuilding();
    return id;
}

void NavMesh::RemoveRegion(NavMeshRegionId id) {
    NavMeshSystem::Get().RemoveRegion(id);
}
void NavMesh::RebuildArea(const Bounds& bounds) {
    NavMeshSystem::Get().RebuildArea(bounds);
}
void NavMesh::FinishBuilding() {
    NavMeshSystem::Get().FinishBuilding();
}
bool NavMesh::isBuilding() {
    return NavMeshSystem::Get().isBuilding();
}
int NavMesh::tileCount() {
    return NavMeshSystem::Get().tileCount();
}
int NavMesh::regionCount() {
    return NavMeshSystem::Get().regionCount();
}

int NavMesh::GetSettingsCount() {
    return 1;
}

// An unknown index gives agentTypeID -1 with the default sizes in the other fields, so callers
// must check the id. The result is a copy; changes take effect only through SetBuildSettings.
NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    return index == 0 ? NavMeshSystem::Get().settings() : NavMeshBuildSettings{-1};
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    return agentTypeID == 0 ? NavMeshSystem::Get().settings() : NavMeshBuildSettings{-1};
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
    return agentTypeID == 0 ? "Humanoid" : "";
}

bool NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) {
    return NavMeshSystem::Get().SetSettings(settings);
}

} // namespace engine

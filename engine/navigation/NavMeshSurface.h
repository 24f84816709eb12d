#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

#include <glm/vec3.hpp>

namespace engine {

// A region of the navigation mesh that lives with its object: a box of `size` around `center`
// (object space, placed by the object's position and scale) whose tiles are added while the
// component is enabled and removed when it is disabled or destroyed (a track section).
class NavMeshSurface : public Component {
public:
    NavMeshSurface() { SetFramePhases(0); }
    glm::vec3 center{0.0f};
    glm::vec3 size{120.0f, 40.0f, 300.0f};
    int agentTypeID = 0;
    // Build on worker threads (the default) or before OnEnable returns.
    bool buildAsync = true;

    // World box of the region.
    Bounds bounds() const;
    NavMeshRegionId region() const { return region_; }
    // Builds the tiles of the region again from the current geometry.
    void BuildNavMesh();
    void RemoveData();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshRegionId region_ = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

// Marks the colliders of its object (and of its children, unless told otherwise) as navigation
// geometry: ground to walk on and obstacles to walk around. The mesh reads them when a tile is
// built; enabling or disabling the marker rebuilds the tiles it touches.
class NavMeshGeometry : public Component {
public:
    NavMeshGeometry() { SetFramePhases(0); }
    bool includeChildren = true;
    // Off: the geometry blocks but is never walked on (roofs, props).
    bool walkable = true;

    // World box around the marked colliders.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

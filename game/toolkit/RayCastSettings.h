#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"

namespace game {

// Turns a transform into a view ray: its position, its forward direction, a length and the
// physics layers the ray may hit. Embedded in other components and filled by content code.
struct RayCastSettings {
    TransformRef originTransform;
    float distance = 0.0f;
    engine::LayerMask layerMask = -1;

    float GetDistance() const { return distance; }
    engine::LayerMask GetLayerMask() const { return layerMask; }
    // Forward of the origin; zero without one.
    glm::vec3 GetRayDirection() const;
    // From the origin along its forward, normalised (shorter than 0.00001 becomes zero).
    engine::Ray GetRay() const;
    void SetDistance(float newDistance) { distance = newDistance; }
};

} // namespace game

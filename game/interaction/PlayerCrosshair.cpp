/*
 * Casts the view ray on each update and overwrites the hit point, the pointed object and the
 * reachable object together. The getters only read what was stored, so they cost no cast.
 */
#include "game/interaction/PlayerCrosshair.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

namespace game {

void PlayerCrosshair::Awake() {
    instance_.Reset(this);
}

void PlayerCrosshair::Update() {
    UpdatePointedAtData();
}

glm::vec3 PlayerCrosshair::GetForwardVector() const {
    return rayCastSettings.GetRayDirection();
}

bool PlayerCrosshair::TryGetReachablePointedAtObject(engine::GameObject*& out) const {
    // Written on failure too: a caller's earlier value is replaced by null.
    out = _reachablePointedAtObject.Get();
    return out != nullptr;
}

bool PlayerCrosshair::TryGetPointedAtObject(engine::GameObject*& out) const {
    out = _pointedAtObject.Get();
    return out != nullptr;
}

void PlayerCrosshair::UpdatePointedAtData() {
    engine::Ray ray = rayCastSettings.GetRay();
    engine::RaycastHit hit;
    // A ray without an origin has zero direction and hits nothing.
    bool didHit = engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity,
                                           rayCastSettings.GetLayerMask());
    _pointedAtPosition = didHit ? hit.point : glm::vec3(0.0f);
    _pointedAtObject.Reset(didHit ? hit.gameObject() : nullptr);

    // Both limits must pass. With a reach of 3 and a maxDistanceToObject of 2, a hit 2.5 from the
    // ray's origin but 2.2 from countDistanceOrigin stays the pointed object and is not reachable.
    bool reachable = didHit && glm::distance(ray.origin, hit.point) <= rayCastSettings.GetDistance() &&
                     PointIsWithinMaxDistanceRange(hit.point);
    _reachablePointedAtObject.Reset(reachable ? _pointedAtObject.Get() : nullptr);
}

bool PlayerCrosshair::PointIsWithinMaxDistanceRange(const glm::vec3& point) const {
    if (!useMaxDistanceToObject) return true;
    engine::Transform* origin = countDistanceOrigin.Get();
    // Without a measuring point the second test cannot pass.
    if (!origin) return false;
    return glm::distance(origin->position(), point) <= maxDistanceToObject;
}

} // namespace game

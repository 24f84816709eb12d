/*
 * The origin transform is read anew on each call, so both results follow its current pose, and a
 * missing origin gives a zero direction.
 */
#include "game/toolkit/RayCastSettings.h"

#include <glm/geometric.hpp>

namespace game {

glm::vec3 RayCastSettings::GetRayDirection() const {
    engine::Transform* t = originTransform.Get();
    return t ? t->forward() : glm::vec3(0.0f);
}

engine::Ray RayCastSettings::GetRay() const {
    engine::Ray ray;
    engine::Transform* t = originTransform.Get();
    if (!t) {
        ray.direction = glm::vec3(0.0f);
        return ray;
    }
    ray.origin = t->position();
    glm::vec3 d = t->forward();
    float length = glm::length(d);
    // The threshold keeps a zero-length forward from being divided by zero.
    ray.direction = length < 0.00001f ? glm::vec3(0.0f) : d / length;
    return ray;
}

} // namespace game

/*
 * Represents an axis-aligned box and answers containment, overlap, growth and distance queries on
 * it. Centre and half size are the only state, and the min and max corners are worked out on
 * demand, so growing to fit a point converts to corners and back.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space: a centre and half its size.
struct Bounds {
    // A default box is a single point at the origin, so encapsulating into it keeps the origin
    // inside.
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    Bounds(const glm::vec3& center_, const glm::vec3& size) : center(center_), extents(size * 0.5f) {}
    // Corners 2 and 6 on an axis give centre 4 and extent 2.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, max - min};
    }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max) { *this = FromMinMax(min, max); }

    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    // Grows the size by `amount` on every axis.
    void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
    glm::vec3 ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, min(), max()); }
    // Zero for a point inside or on the surface.
    float SqrDistance(const glm::vec3& p) const {
        const glm::vec3 d = p - ClosestPoint(p);
        return glm::dot(d, d);
    }
};

} // namespace engine

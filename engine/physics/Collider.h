#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class PhysicsMaterial;
class Rigidbody;

namespace physics_detail {
struct ColliderRec;
class PhysicsWorld;
} // namespace physics_detail

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// Base of the collision shapes. A collider takes part in contacts and queries while it is
// enabled and its object is active. It belongs to the rigid body on its own object or on the
// nearest parent (attachedRigidbody), else it is static; a static collider moved by a transform
// write is teleported at the next physics step. Contacts of a collider are told to every awoken
// component of its own object, disabled ones included (see Component): trigger enter/stay/exit when either
// side is a trigger, collision enter/exit otherwise, per collider pair, after the step. A pair needs a rigid
// body on one side, and a collision pair a non-kinematic one. Disabling, deactivating or destroying a
// collider ends its pairs without exit calls; enabling one over colliders already touching it raises enters
// at the next step.
class Collider : public Component {
public:
    Collider() { SetFramePhases(0); } // no per-frame steps: the physics module drives it
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // None means the default surface (friction 0.6, no bounce, averaged).
    PhysicsMaterial* material() const;
    void SetMaterial(PhysicsMaterial* material);
    PhysicsMaterial* sharedMaterial() const { return material(); }
    void SetSharedMaterial(PhysicsMaterial* m) { SetMaterial(m); }

    // The body this collider moves with: on its own object or the nearest active parent.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape (from the current transforms).
    Bounds bounds() const;

    virtual ColliderShape shapeType() const = 0;
    // The shape as world-space triangles, appended (navigation geometry, debug drawing).
    void GetWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) const;

protected:
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this after a change of size or centre.
    void ShapeChanged();

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::ColliderRec* rec_ = nullptr;
    bool isTrigger_ = false;
    Ref<PhysicsMaterial> material_;
};

// A box of `size` around `center` (object space).
class BoxCollider : public Collider {
public:
    ColliderShape shapeType() const override { return ColliderShape::Box; }
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 size() const { return size_; }
    // Refused with a log line when a component is negative or not finite.
    void SetSize(const glm::vec3& size);

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

// A ball of `radius` around `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    ColliderShape shapeType() const override { return ColliderShape::Sphere; }
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    // Refused with a log line when negative or not finite.
    void SetRadius(float radius);

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

// A capsule along `direction` (0 = X, 1 = Y, 2 = Z) whose total `height` includes both caps.
// A height below twice the radius gives a ball.
class CapsuleCollider : public Collider {
public:
    ColliderShape shapeType() const override { return ColliderShape::Capsule; }
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius); // refused when negative or not finite
    float height() const { return height_; }
    void SetHeight(float height); // refused when negative or not finite
    int direction() const { return direction_; }
    void SetDirection(int axis); // refused outside 0..2

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A triangle mesh (ground, terrain, buildings). Always simulated as static: it does not join
// a rigid body, and moving its object teleports it. Rays do not hit its back faces.
class MeshCollider : public Collider {
public:
    ColliderShape shapeType() const override { return ColliderShape::Mesh; }
    // Three indices per triangle. Refused with a log line for non-finite vertices, indices out of
    // range or a count that is not a multiple of three.
    bool SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    // A grid of heights, row by row along +X then +Z, `countX` × `countZ` samples spaced by
    // `cellSize`, starting at the object's origin.
    bool SetHeightfield(int countX, int countZ, float cellSize, const std::vector<float>& heights);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine

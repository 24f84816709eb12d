#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace physics_detail {
struct BodyRec;
class PhysicsWorld;
} // namespace physics_detail

// How AddForce / AddTorque change a body's motion. With m the mass and dt the physics step:
// Force: dv = F dt / m, spread over the next step; Acceleration: dv = a dt over the next step;
// Impulse: dv = J / m at once; VelocityChange: dv = v at once. Kinematic bodies ignore them.
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// Kept for the game's settings; transforms are written once per physics step.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
// Continuous modes sweep fast bodies between steps so they do not pass through thin walls.
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// A simulated body. The colliders on its object and on children without a body of their own
// make up its shape. A dynamic body is moved by the world and its transform is written after
// every step; a kinematic body follows its transform and its move requests, and carries its
// kinematic and collider children. Writing the transform of either teleports it at the next step.
class Rigidbody : public Component {
public:
    Rigidbody() { SetFramePhases(0); } // no per-frame steps: the physics module drives it
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass); // refused with a log line unless positive and finite
    float drag() const { return drag_; }
    void SetDrag(float drag); // linear damping, refused when negative or not finite
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // Linear velocity (m/s) of the centre of mass. A kinematic body reads the velocity of its
    // last step's move (zero when it did not move, or was teleported).
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v); // ignored for kinematic bodies; refused when not finite
    // Radians per second about world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    // The body's pose (its object's pivot) as the world last stepped it.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Teleports body and transform now.
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);

    // Kinematic bodies: move there during the next step, with the velocity that takes. A later
    // request before that step replaces the earlier one. Dynamic bodies are teleported there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` (lowered by `upwardsModifier`, which lifts what it throws),
    // falling off linearly to nothing at `radius` (radius 0: full strength everywhere).
    void AddExplosionForce(float explosionForce, const glm::vec3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // Centre of mass in world space.
    glm::vec3 worldCenterOfMass() const;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class physics_detail::PhysicsWorld;
    physics_detail::BodyRec* rec_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
};

} // namespace engine

/*
 * Checks and stores a rigid body's settings, and turns motion requests into calls on its Bullet
 * body. The component keeps its own copy of the settings; rec_, which nothing here assigns, leads
 * to the live body and is null while there is none. Setters store first and then notify
 * PhysicsWorld, which reads the new value back from the component. Without a body, reads fall back
 * to the transform or zero, pose writes go to the transform, and pushes do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

using physics_detail::PhysicsWorld;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Returns true when the value was refused. Callers test it before rec_ and isKinematic_, so a bad
// vector is logged even where the call would have had no effect.
bool RefuseVector(const Rigidbody* rb, const char* what, const glm::vec3& v) {
    if (Finite(v)) return false;
    Log::Error(std::string("Rigidbody ") + what + " must be finite; it is ignored", rb);
    return true;
}

} // namespace

Rigidbody::~Rigidbody() {
    // IfExists rather than Get, so that destroying a component cannot create a physics world just
    // to leave it.
    if (rec_)
        if (auto* w = PhysicsWorld::IfExists()) w->RemoveBody(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveBody(this);
}

void Rigidbody::SetMass(float mass) {
    // The isfinite test is needed for NaN, which would slip past the mass <= 0 comparison. The
    // previous mass stays in force after a refusal.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::Error("Rigidbody mass must be positive and finite; the change is refused", this);
        return;
    }
    mass_ = mass;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::Error("Rigidbody drag must be finite and not negative; the change is refused", this);
        return;
    }
    drag_ = drag;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::Error("Rigidbody angular drag must be finite and not negative; the change is refused", this);
        return;
    }
    angularDrag_ = drag;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (rec_) PhysicsWorld::Get().BodyKinematicChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Clears all three rotation bits before setting them, leaving position freezes alone. With
    // FreezePositionY and FreezeRotationX set (4 + 16 = 20), false gives 4 and true gives 4 + 112
    // = 116. A single frozen axis is therefore lost when this is called with false.
    auto bits = static_cast<std::uint32_t>(constraints_) &
                ~static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation);
    if (freeze) bits |= static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    if (rec_) PhysicsWorld::Get().BodySettingsChanged(this);
}

glm::vec3 Rigidbody::velocity() const {
    return rec_ ? ToGlm(rec_->bt->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (RefuseVector(this, "velocity", v) || !rec_ || isKinematic_) return;
    rec_->bt->setLinearVelocity(ToBt(v));
    // Bullet does not wake a sleeping body when its velocity is set, and a sleeping body is not
    // moved, so it has to be activated here.
    rec_->bt->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return rec_ ? ToGlm(rec_->bt->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (RefuseVector(this, "angular velocity", w) || !rec_ || isKinematic_) return;
    rec_->bt->setAngularVelocity(ToBt(w));
    rec_->bt->activate(true);
}

glm::vec3 Rigidbody::position() const {
    return rec_ ? PhysicsWorld::Get().BodyPosition(*rec_) : transform()->position();
}

glm::quat Rigidbody::rotation() const {
    return rec_ ? PhysicsWorld::Get().BodyRotation(*rec_) : transform()->rotation();
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    if (RefuseVector(this, "position", p)) return;
    // The transform must be written first: TeleportBody takes the new pose from it.
    transform()->SetPosition(p);
    if (rec_) PhysicsWorld::Get().TeleportBody(this);
}

void Rigidbody::SetRotation(const glm::quat& q) {
    if (!Finite(q)) {
        Log::Error("Rigidbody rotation must be finite; it is ignored", this);
        return;
    }
    transform()->SetRotation(q);
    if (rec_) PhysicsWorld::Get().TeleportBody(this);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (RefuseVector(this, "move position", p)) return;
    if (!rec_) {
        transform()->SetPosition(p);
        return;
    }
    // Only recorded here; position and rotation have separate flags, so requesting one leaves the
    // other as it was.
    rec_->hasMove = true;
    rec_->movePosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (!Finite(q)) {
        Log::Error("Rigidbody move rotation must be finite; it is ignored", this);
        return;
    }
    if (!rec_) {
        transform()->SetRotation(q);
        return;
    }
    rec_->hasMoveRotation = true;
    // Normalized because callers may pass a quaternion whose length has drifted from 1, which
    // would not be a pure rotation.
    rec_->moveRotation = glm::normalize(q);
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    if (RefuseVector(this, "force", f) || !rec_ || isKinematic_) return;
    btRigidBody& bt = *rec_->bt;
    switch (mode) {
    case ForceMode::Force:
        bt.applyCentralForce(ToBt(f));
        break;
    case ForceMode::Acceleration:
        // Bullet divides by the mass, so multiplying by it first makes the result independent of
        // mass: an acceleration of 5 on a mass of 2 becomes a force of 10, which moves the body at
        // 5 again.
        bt.applyCentralForce(ToBt(f * mass_));
        break;
    case ForceMode::Impulse:
        bt.applyCentralImpulse(ToBt(f));
        break;
    case ForceMode::VelocityChange:
        bt.applyCentralImpulse(ToBt(f * mass_));
        break;
    }
    bt.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& f, ForceMode mode) {
    // Turns the vector from the body's axes to world axes. AddForce does the checks, on the turned
    // vector.
    AddForce(rotation() * f, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& position, ForceMode mode) {
    if (RefuseVector(this, "force", f) || RefuseVector(this, "force position", position) || !rec_ ||
        isKinematic_)
        return;
    btRigidBody& bt = *rec_->bt;
    // Bullet wants the offset from the centre of mass in world axes, not a world point or an
    // offset from the pivot. A zero offset gives a push without spin.
    btVector3 rel = ToBt(position) - bt.getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        bt.applyForce(ToBt(f), rel);
        break;
    case ForceMode::Acceleration:
        bt.applyForce(ToBt(f * mass_), rel);
        break;
    case ForceMode::Impulse:
        bt.applyImpulse(ToBt(f), rel);
        break;
    case ForceMode::VelocityChange:
        bt.applyImpulse(ToBt(f * mass_), rel);
        break;
    }
    bt.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    if (RefuseVector(this, "torque", t) || !rec_ || isKinematic_) return;
    btRigidBody& bt = *rec_->bt;
    switch (mode) {
    case ForceMode::Force:
        bt.applyTorque(ToBt(t));
        break;
    case ForceMode::Acceleration: {
        // Torque is inertia times angular acceleration, and Bullet holds the inverse inertia, so
        // it is inverted back. About an axis with inverse inertia 0.5, an acceleration of 3 needs
        // a torque of 6. A zero determinant has no inverse, so no torque is applied then.
        btMatrix3x3 inv = bt.getInvInertiaTensorWorld();
        if (inv.determinant() != 0) bt.applyTorque(inv.inverse() * ToBt(t));
        break;
    }
    case ForceMode::Impulse:
        bt.applyTorqueImpulse(ToBt(t));
        break;
    case ForceMode::VelocityChange:
        // Writing the velocity directly bypasses the angular factor that Bullet's torque calls
        // apply, so it is multiplied in here; otherwise an axis with factor 0 would start turning.
        bt.setAngularVelocity(bt.getAngularVelocity() + ToBt(t) * bt.getAngularFactor());
        break;
    }
    bt.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || radius < 0.0f) {
        Log::Error(
            "Rigidbody explosion force needs finite values and a radius that is not negative; it is ignored",
            this);
        return;
    }
    if (RefuseVector(this, "explosion position", position) || !rec_ || isKinematic_) return;
    const glm::vec3 com = worldCenterOfMass();
    const float dist = glm::length(com - position);
    if (radius > 0.0f && dist > radius) return;
    // Distance is measured from the true blast position, not the lowered one. Force 100, radius 10
    // and distance 4 give a falloff of 0.6 and a push of 60; at the radius itself it is 0. Radius
    // 0 skips the division.
    const float falloff = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
    // The push comes from below the blast by the upward modifier, which throws things up.
    glm::vec3 dir = com - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
    // With the centre of mass 3 to the side and a modifier of 4, the direction is (0.6, 0.8). When
    // the two points coincide there is nothing to normalize, so the push goes straight up.
    dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return rec_ && !rec_->bt->isActive();
}

void Rigidbody::WakeUp() {
    if (rec_) rec_->bt->activate(true);
}

void Rigidbody::Sleep() {
    if (!rec_ || isKinematic_) return;
    // Velocities are cleared before the state changes, so velocity() reads zero during sleep and
    // the old motion does not resume on waking.
    rec_->bt->setLinearVelocity(btVector3(0, 0, 0));
    rec_->bt->setAngularVelocity(btVector3(0, 0, 0));
    rec_->bt->setActivationState(ISLAND_SLEEPING);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    return rec_ ? ToGlm(rec_->bt->getCenterOfMassPosition()) : transform()->position();
}

} // namespace engine

/*
 * Registers a cone-twist joint with the physics world while the component is enabled and takes it
 * out again on disable or destruction. The first enable with a connected body also fixes the
 * joint's frame on that body, which later enables reuse.
 */
#include "engine/physics/ConeTwistJoint.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics_detail::PhysicsWorld;

ConeTwistJoint::~ConeTwistJoint() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveJoint(this);
}

void ConeTwistJoint::OnEnable() {
    Rigidbody* other = connectedBody.Get();
    if (!other) {
        Log::Warning("Joint on '" + gameObject()->name + "' has no connected body; it holds nothing", this);
        return;
    }
    // Re-enabling after the bodies have moved keeps the rest pose, because the frame is taken just
    // once.
    if (!connectedFrameSet_) {
        // Where the anchor and axis sit on the connected body in the pose authored now.
        const glm::vec3 worldAnchor = transform()->TransformPoint(anchor);
        const glm::quat worldFrame = transform()->rotation() * PhysicsWorld::AxisFrame(axis);
        const glm::quat inv = glm::inverse(other->transform()->rotation());
        // Only rotation and position are undone, never scale: an unrotated body at (0,2,0) and a
        // world anchor at (0,3,0) give (0,1,0).
        connectedAnchor_ = inv * (worldAnchor - other->transform()->position());
        connectedRotation_ = glm::normalize(inv * worldFrame);
        connectedFrameSet_ = true;
    }
    PhysicsWorld::Get().AddJoint(this);
}

void ConeTwistJoint::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->RemoveJoint(this);
}

bool ConeTwistJoint::IsConnected() const {
    auto* w = PhysicsWorld::IfExists();
    return w && w->JointConnected(this);
}

} // namespace engine

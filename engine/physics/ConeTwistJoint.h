#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
}

// A ball joint with limits between the body on this object and `connectedBody`, as ragdoll
// bones use: the bodies keep the anchor point together and may swing the twist axis within a
// cone and twist about it within a range. The anchor and axis are in this object's space; where
// they fall on the connected body is taken when the joint is first enabled, so author the two in
// their rest pose. The joint holds while either body is dynamic (two kinematic bodies need no
// joint), and its two bodies do not collide with each other.
class ConeTwistJoint : public Component {
public:
    ConeTwistJoint() { SetFramePhases(0); } // the physics module drives it
    ~ConeTwistJoint() override;

    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    // The twist axis; the cone opens around it.
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    // Half-angles in degrees: how far the axis may swing in the two directions across it, and how
    // far the body may turn about it.
    float swingSpan1 = 30.0f;
    float swingSpan2 = 30.0f;
    float twistSpan = 20.0f;

    // Whether the joint is acting in the world now.
    bool IsConnected() const;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class physics_detail::PhysicsWorld;
    // The anchor and the axis frame on the connected body, in its unscaled body frame.
    bool connectedFrameSet_ = false;
    glm::vec3 connectedAnchor_{0.0f};
    glm::quat connectedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine

// Cone-twist joints holding bodies together within their limits, and collider pairs that ignore
// each other.
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace physics_test {
namespace {

class Joints : public PhysicsTest {
protected:
    ConeTwistJoint* Join(GameObject* go, Rigidbody* to, glm::vec3 anchor, glm::vec3 axis, float swing = 45.0f) {
        BuildScope scope; // the joint takes its connected frame from the pose as authored
        auto* j = go->AddComponent<ConeTwistJoint>();
        j->connectedBody = to;
        j->anchor = anchor;
        j->axis = axis;
        j->swingSpan1 = j->swingSpan2 = swing;
        j->twistSpan = 20.0f;
        return j;
    }
    static float Gap(ConeTwistJoint* j, glm::vec3 worldOnOther) {
        return glm::length(j->transform()->TransformPoint(j->anchor) - worldOnOther);
    }
};

TEST_F(Joints, ADynamicBodyHangsFromAKinematicOneWithinItsCone) {
    auto* hook = Box("Hook", {0, 5, 0}, glm::vec3(0.2f), Body::Kinematic);
    // A weight one metre to the side, joined at the hook: gravity swings it down until the
    // 30-degree cone stops it, far short of hanging straight down.
    auto* weight = Ball("Weight", {1, 5, 0}, 0.2f, Body::Dynamic);
    auto* joint = Join(weight, hook->GetComponent<Rigidbody>(), {-1, 0, 0}, {-1, 0, 0}, 30.0f);
    Steps(1);
    EXPECT_TRUE(joint->IsConnected());
    Steps(100);
    const glm::vec3 arm = weight->transform()->position() - glm::vec3(0, 5, 0);
    EXPECT_NEAR(glm::length(arm), 1.0f, 0.05f) << "the anchor stays at the hook";
    const float below = std::asin(std::clamp(-arm.y / glm::length(arm), -1.0f, 1.0f)) * 180.0f / 3.14159f;
    EXPECT_GT(below, 20.0f) << "it swung";
    EXPECT_LT(below, 40.0f) << "the cone stopped it";
}

TEST_F(Joints, TwoFallingBodiesStayJoinedOnTheGround) {
    Ground();
    auto* upper = Box("Upper", {0, 2.0f, 0}, {0.3f, 0.6f, 0.3f}, Body::Dynamic);
    auto* lower = Box("Lower", {0, 1.4f, 0}, {0.3f, 0.6f, 0.3f}, Body::Dynamic);
    auto* joint = Join(lower, upper->GetComponent<Rigidbody>(), {0, 0.3f, 0}, {0, 1, 0});
    const glm::vec3 onUpper{0, -0.3f, 0};
    lower->GetComponent<Rigidbody>()->AddForce({3, 0, 1}, ForceMode::VelocityChange);
    Steps(50); // a second
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_LT(Gap(joint, upper->transform()->TransformPoint(onUpper)), 0.05f);
    EXPECT_LT(upper->transform()->position().y, 1.0f) << "they fell together";
}

TEST_F(Joints, AJointActsOnlyWhileEnabledAndOneOfItsBodiesIsDynamic) {
    auto* a = Box("A", {0, 5, 0}, glm::vec3(0.5f), Body::Kinematic);
    auto* b = Box("B", {0, 4, 0}, glm::vec3(0.5f), Body::Kinematic);
    auto* joint = Join(b, a->GetComponent<Rigidbody>(), {0, 0.5f, 0}, {0, 1, 0});
    Steps(2);
    EXPECT_FALSE(joint->IsConnected()) << "two kinematic bodies need no joint";

    b->GetComponent<Rigidbody>()->SetIsKinematic(false);
    Steps(25);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(b->transform()->position().y, 4.0f, 0.05f);

    joint->SetEnabled(false);
    EXPECT_FALSE(joint->IsConnected());
    Steps(25);
    EXPECT_LT(b->transform()->position().y, 3.5f) << "let go, it falls";

    // Destroying the connected body mid-joint leaves nothing dangling.
    joint->SetEnabled(true);
    Object::Destroy(a);
    Steps(3);
    EXPECT_FALSE(joint->IsConnected());
}

TEST_F(Joints, IgnoredColliderPairsPassThroughEachOtherUntilTheyAreNoLongerIgnored) {
    auto* floor = Ground("Floor");
    auto* ball = Ball("Ball", {0, 1, 0}, 0.5f, Body::Dynamic);
    Record(ball);
    auto* floorCollider = floor->GetComponent<Collider>();
    auto* ballCollider = ball->GetComponent<Collider>();
    Physics::IgnoreCollision(ballCollider, floorCollider);
    EXPECT_TRUE(Physics::GetIgnoreCollision(floorCollider, ballCollider));
    // Kept while a collider is switched off and on.
    ballCollider->SetEnabled(false);
    ballCollider->SetEnabled(true);
    Steps(40);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "fell through the floor";
    EXPECT_EQ(Joined(), "");

    // Back on top of a second floor it is not told to ignore, it lands.
    Box("Other", {0, -4.5f, 0}, {40, 1, 40});
    Steps(60);
    EXPECT_NEAR(ball->transform()->position().y, -3.5f, 0.1f);
    EXPECT_EQ(Joined(), "Ball.CollisionEnter(Other)");

    Physics::IgnoreCollision(ballCollider, floorCollider, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ballCollider, floorCollider));
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

// Limp bones are dynamic bodies nested in one another. However the bodies were registered (here
// the parent's body is switched off and on, so it is stepped after its child's), each ends the step
// where the world put it, not carried along by its parent's move.
TEST_F(Joints, NestedDynamicBodiesEachEndTheStepWhereTheWorldPutThem) {
    auto* parent = Box("Parent", {0, 10, 0}, glm::vec3(0.5f), Body::Dynamic);
    auto* child = Box("Child", {0, 0, 0}, glm::vec3(0.5f), Body::None);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, -2, 0});
    AddBody(child, Body::Dynamic);
    auto* parentBody = parent->GetComponent<Rigidbody>();
    parentBody->SetEnabled(false);
    parentBody->SetEnabled(true);
    Steps(25);
    const float gap = parent->transform()->position().y - child->transform()->position().y;
    EXPECT_NEAR(gap, 2.0f, 0.01f) << "both fell alike";
    EXPECT_NEAR(parent->transform()->position().y, 10.0f - 0.5f * 9.81f * 0.5f * 0.5f, 0.1f);
}

} // namespace
} // namespace physics_test

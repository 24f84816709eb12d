/*
 * Checks raycasts and sphere overlaps against small scenes whose distances can be worked out by
 * hand. The tests place colliders through the shared physics fixture and mostly query them at
 * once, with no physics step in between, so a new collider, a changed layer or a switched-off
 * collider has to count at the very next query. Expected distances run to the near surface, not to
 * the object's centre. Whether queries hit triggers is a global setting, which the fixture resets
 * around each test.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MathUtil.h"

using namespace physics_test;

namespace {

using QueryTest = PhysicsTest;

// A unit box centred at z = 5 has its near face at 4.5, and the one at z = 10 has it at 9.5. The
// direction {0, 0, 2} must still report 4.5; a distance counted in direction lengths would come
// out as 2.25.
TEST_F(QueryTest, RaycastFindsTheClosestHitWithinReach) {
    auto* near = Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit)); // direction need not be unit length
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // Reaches of 4.4 and 4.6 bracket the face at 4.5, so the limit is measured to the surface.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "a zero-length ray hits nothing";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));

    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    // The nearer box must come first: callers may rely on the order, not just on the two hits
    // being there.
    EXPECT_EQ(all[0].gameObject(), near);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
}

TEST_F(QueryTest, HitsOnEveryShapeGivePointAndNormal) {
    struct Case {
        const char* name;
        ColliderShape shape;
        float expectDistance;
    };
    // Each shape centred 10 m ahead, turned 90 degrees about Y (a capsule then lies across the ray).
    for (const Case& c : {Case{"box", ColliderShape::Box, 9.0f}, Case{"sphere", ColliderShape::Sphere, 9.0f},
                          Case{"capsule", ColliderShape::Capsule, 9.5f}}) {
        SCOPED_TRACE(c.name);
        // The previous shape stands at the same spot and would still be in the ray's way without a
        // reset.
        FrameLoop::Reset();
        auto* go = Make(c.name);
        go->transform()->SetPosition({0, 0, 10});
        go->transform()->SetRotation(Quat::Euler(0, 90, 0));
        if (c.shape == ColliderShape::Box) go->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        if (c.shape == ColliderShape::Sphere) go->AddComponent<SphereCollider>()->SetRadius(1.0f);
        if (c.shape == ColliderShape::Capsule) {
            auto* cap = go->AddComponent<CapsuleCollider>();
            cap->SetRadius(0.5f);
            cap->SetHeight(4.0f);
            // The height includes the round ends, so the capsule spans x from -2 to 2 and its
            // straight part ends at 2 - 0.5 = 1.5, just where the side ray passes. The centre ray
            // meets its flank at 10 - 0.5 = 9.5; if the turn were ignored, it would meet the tip
            // at 8.
            cap->SetDirection(2); // along local Z: world X after the turn
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        // Off to the side: the capsule reaches 2 m along X, the others 1 m.
        EXPECT_EQ(Physics::Raycast({1.5f, 0, 0}, {0, 0, 1}), c.shape == ColliderShape::Capsule);
    }
}

// Each shape encloses the first ray's origin, so the hit has to be the wall behind it. The second
// ray starts at z = -5 and shows that the same collider is still there to be hit from outside.
TEST_F(QueryTest, ARayStartingInsideAColliderDoesNotSeeIt) {
    for (ColliderShape shape : {ColliderShape::Box, ColliderShape::Sphere, ColliderShape::Capsule}) {
        SCOPED_TRACE(static_cast<int>(shape));
        FrameLoop::Reset();
        auto* body = Make("Body");
        body->AddComponent<Rigidbody>()->SetUseGravity(false);
        if (shape == ColliderShape::Box) body->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
        if (shape == ColliderShape::Sphere) body->AddComponent<SphereCollider>()->SetRadius(1.0f);
        if (shape == ColliderShape::Capsule) body->AddComponent<CapsuleCollider>();
        // The wall is 0.2 thick around z = 3, so its front face is at 2.9, and a ray from z = 0.1
        // meets it after 2.8.
        auto* wall = Box("Wall", {0, 0.5f, 3}, {4, 4, 0.2f});
        RaycastHit hit;
        // From inside, off-centre, as the player's obstacle rays start inside its capsule.
        ASSERT_TRUE(Physics::Raycast({0, 0.4f, 0.1f}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.gameObject(), wall);
        EXPECT_NEAR(hit.distance, 2.8f, 1e-3f);
        // From outside, the same collider is hit.
        ASSERT_TRUE(Physics::Raycast({0, 0.4f, -5}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.gameObject(), body);
    }
}

// Along the ray stand Zone (near face at 0.5), Crate (2.5), Wagon (5.5) and Hidden (7.5). The
// first object hit therefore tells which of them the mask and the trigger setting let through.
TEST_F(QueryTest, LayerMasksAndTriggersFilterQueries) {
    const int items = LayerMask::NameToLayer("Items"), train = LayerMask::NameToLayer("Train");
    auto* crate = Box("Crate", {0, 0, 3});
    crate->SetLayer(items);
    auto* wagon = Box("Wagon", {0, 0, 6});
    wagon->SetLayer(train);
    auto* zone = Box("Zone", {0, 0, 1}, {1, 1, 1}, Body::None, true);
    Box("Hidden", {0, 0, 8})->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask("Train")));
    EXPECT_EQ(hit.gameObject(), wagon);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::GetMask("Items", "Train")));
    EXPECT_EQ(hit.gameObject(), crate);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), zone) << "queries hit triggers by default";
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), crate);
    // The argument of a single call wins over the global setting, which is still off here. The
    // RaycastAll below passes no such argument, so it leaves out the zone and counts only the
    // crate and the wagon.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject(), zone);
    // The default ray layers leave out "Ignore Raycast"; a new layer counts at the next query.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u);
    crate->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), wagon);
    // The crate has left Items, so the masked overlap finds nothing. The unmasked one still finds
    // it: overlaps take in the Ignore Raycast layer by default, unlike rays.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f, LayerMask::GetMask("Items")).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.6f).size(), 1u);
}

// The balls reach out to x = 1.7 at most, so all four lie within the 2 m sphere, while Away starts
// at 4.8. Inactive and Disabled are close enough to count and are left out only because of their
// state.
TEST_F(QueryTest, SphereOverlapFillsTheBufferSkippingInactiveAndDisabled) {
    std::vector<GameObject*> inRange;
    for (int i = 0; i < 4; ++i)
        inRange.push_back(Ball("B" + std::to_string(i), {static_cast<float>(i) * 0.5f, 0, 0}, 0.2f));
    auto* inactive = Ball("Inactive", {0, 0.5f, 0}, 0.2f);
    inactive->SetActive(false);
    auto* disabled = Ball("Disabled", {0, -0.5f, 0}, 0.2f);
    disabled->GetComponent<Collider>()->SetEnabled(false);
    Ball("Away", {5, 0, 0}, 0.2f);
    Box("Edge", {0, 0, 2.5f}, {1, 1, 1}); // its face is 2 m away: touches a 2 m sphere exactly

    std::vector<Collider*> buffer(10, nullptr);
    int n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, buffer);
    // Four balls and the box make five. The order checked is both that of creation and that of
    // distance, so the test does not tell the two apart.
    ASSERT_EQ(n, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buffer[static_cast<std::size_t>(i)]->gameObject(), inRange[static_cast<std::size_t>(i)]);
    EXPECT_EQ(buffer[4]->gameObject()->name, "Edge");

    // The result is the number of entries written, not the number in range: a buffer for two gets
    // 2 of the 5, and an empty one gets 0.
    std::vector<Collider*> small(2, nullptr);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, small), 2);
    EXPECT_EQ(small[0]->gameObject(), inRange[0]);
    EXPECT_EQ(small[1]->gameObject(), inRange[1]);
    std::vector<Collider*> none;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, none), 0);
    // The ball at x = 5 has radius 0.2, so the spheres touch up to 0.15 + 0.2 = 0.35 between
    // centres: 0.3 hits and 0.4 misses.
    EXPECT_TRUE(Physics::CheckSphere({5, 0.3f, 0}, 0.15f));
    EXPECT_FALSE(Physics::CheckSphere({5, 0.4f, 0}, 0.15f));
}

TEST_F(QueryTest, MeshGroundIsHitFromAboveOnly) {
    auto* ground = Make("Terrain");
    // The 21 by 21 samples, 1 m apart, start at the object's position and span 20 m, so this
    // offset puts the middle sample, 10 steps along both axes, at the world origin.
    ground->transform()->SetPosition({-10, 0, -10});
    std::vector<float> heights(21 * 21, 0.0f);
    heights[10 * 21 + 10] = 2.0f; // a peak at world (0, 2, 0)
    ASSERT_TRUE(ground->AddComponent<MeshCollider>()->SetHeightfield(21, 21, 1.0f, heights));

    RaycastHit hit;
    // This ray comes down exactly on the peak's vertex, where several triangles meet, and must not
    // slip between them.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({5, 10, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({5, -1, 5}, {0, 1, 0})) << "back faces are not hit";
    // The first centre is 0.4 above the peak, less than the 0.5 radius. The second is 0.6 above
    // flat ground, out of reach.
    EXPECT_TRUE(Physics::CheckSphere({0, 2.4f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({5, 0.6f, 5}, 0.5f));

    // Bodies land on it.
    auto* ball = Ball("Ball", {5, 3, 5}, 0.5f, Body::Dynamic);
    // The ball's centre drops from y = 3 and should rest one radius, 0.5, above the flat part,
    // away from the peak.
    Step(2.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

} // namespace

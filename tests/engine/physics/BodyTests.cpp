/*
 * Builds small scenes and checks how rigid bodies and colliders react to forces, moves,
 * reparenting and bad input. A test creates objects with the fixture's helpers, changes something,
 * runs a number of steps and then reads transforms, velocities or raycast hits. The expected
 * numbers rest on a step of 0.02 s, so 50 steps make one second. Impulses show in the velocity at
 * once, while forces, kinematic moves and transform writes reach the simulation with the next
 * step, which is why Steps stands between such a change and its check.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cmath>
#include <functional>

using namespace physics_test;

namespace {

using BodyTest = PhysicsTest;

// The push of 10 on 2 kg gives 10 * 0.02 / 2 = 0.1 as a Force and 10 * 0.02 = 0.2 as an
// Acceleration, where mass plays no part. Both read zero until a step has run. Impulse gives 10 /
// 2 = 5 and VelocityChange 10, already visible when the call returns.
TEST_F(BodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float afterCall, afterStep; // velocity along x for a push of 10 on a 2 kg body
    };
    for (const Case& c :
         {Case{ForceMode::Force, 0.0f, 10 * 0.02f / 2}, Case{ForceMode::Acceleration, 0.0f, 10 * 0.02f},
          Case{ForceMode::Impulse, 10.0f / 2, 10.0f / 2}, Case{ForceMode::VelocityChange, 10.0f, 10.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The balls of all cases are made at the origin, so a ball left over from the case before
        // would collide with the new one.
        FrameLoop::Reset();
        auto* rb = Ball("Ball", {0, 0, 0}, 0.5f, Body::Dynamic)->GetComponent<Rigidbody>();
        rb->SetMass(2.0f);
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.afterCall, 1e-4f);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f);
        Steps(1); // a force acts over one step only
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f);
    }
}

TEST_F(BodyTest, ContinuousDetectionStopsFastBulletsAtThinWalls) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::ContinuousDynamic}) {
        SCOPED_TRACE(static_cast<int>(mode));
        FrameLoop::Reset();
        // The log is shared by both modes; a line left from one would upset the emptiness check of
        // the other.
        log.clear();
        Record(Box("Wall", {0, 0, 9}, {4, 4, 0.1f})); // between two of its 2 m steps
        auto* bullet = Ball("Bullet", {0, 0, 0}, 0.05f, Body::Dynamic);
        auto* rb = bullet->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetCollisionDetectionMode(mode);
        rb->AddForce({0, 0, 100}, ForceMode::VelocityChange); // 2 m per step
        Steps(10);
        // Ten free steps would bring the bullet to z = 20, so the wall's own z tells passing
        // through from stopping.
        const bool stopped = bullet->transform()->position().z < 9.0f;
        EXPECT_EQ(stopped, mode != CollisionDetectionMode::Discrete) << bullet->transform()->position().z;
        EXPECT_EQ(!log.empty(), stopped) << "the wall hears the hit";
    }
}

// The impulse points along the frozen X and the free Z at once and acts one unit above the origin,
// so a single push tests the position lock, the rotation lock and the axis that must stay free.
TEST_F(BodyTest, ConstraintsHoldTheFrozenAxes) {
    auto* go = Make("Player");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
    go->AddComponent<CapsuleCollider>();
    rb->AddForceAtPosition({10, 0, 10}, {0, 1, 0}, ForceMode::Impulse); // off-centre: would spin it
    Steps(5);
    // The comparison is exact: a frozen axis takes up no velocity at all, not merely a small one.
    EXPECT_EQ(rb->velocity().x, 0.0f);
    EXPECT_GT(rb->velocity().z, 1.0f);
    EXPECT_EQ(glm::length(rb->angularVelocity()), 0.0f);
    EXPECT_NEAR(Quat::Angle(go->transform()->rotation(), Quat::Identity()), 0.0f, 1e-3f);
}

// One second of free fall covers 0.5 * 9.81 = 4.9 m. Integrating in steps that update velocity
// first comes out about 0.1 m further, hence the tolerance of 0.15.
TEST_F(BodyTest, DynamicBodyFallsAndATransformWriteTeleportsIt) {
    auto* ball = Ball("Ball", {0, 10, 0}, 0.5f, Body::Dynamic);
    Steps(50);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    const float fallSpeed = ball->GetComponent<Rigidbody>()->velocity().y;
    // The write moves the body without touching its velocity. Falling at about 9.8 m/s, it then
    // drops some 0.2 m in the one step that follows, which is what the check on y expects.
    ball->transform()->SetPosition({5, 20, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 5.0f);
    EXPECT_NEAR(ball->transform()->position().y, 20.0f + fallSpeed * 0.02f, 0.02f) << "velocity kept";
}

TEST_F(BodyTest, MovingAStaticColliderTeleportsItAndWakesWhatRestsOnIt) {
    // The shelf's top is at 0.1 and the crate is 1 m high, so the crate rests with its centre at
    // 0.6.
    auto* shelf = Box("Shelf", {0, 0, 0}, {2, 0.2f, 2});
    auto* crate = Box("Crate", {0, 0.6f, 0}, {1, 1, 1}, Body::Dynamic);
    Steps(200);
    // Sleep is a precondition here: an awake crate would fall without being woken, and the test
    // would prove nothing.
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    const float restY = crate->transform()->position().y;
    EXPECT_NEAR(restY, 0.6f, 0.05f);

    shelf->transform()->SetPosition({10, 0, 0}); // a door or shelf moved by writing its transform
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), shelf);
    // Half a second of falling is about 1.2 m, well past the 0.5 m asked for.
    Steps(25);
    EXPECT_LT(crate->transform()->position().y, restY - 0.5f) << "the crate lost its support and fell";
}

// A step only poses again what was written since the last one; a write to any parent above a
// still collider, however far up, or a new parent, still reaches it.
TEST_F(BodyTest, AStaticColliderFollowsAWriteAboveItAndANewParent) {
    auto* town = Make("Town");
    auto* street = Make("Street", town->transform());
    auto* wall = Box("Wall", {0, 0, 0}, {2, 2, 2});
    wall->transform()->SetParent(street->transform());
    Steps(3); // posed once, then left alone
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));

    // Only the grandparent is written; the transforms of the street and the wall stay as they
    // were. The wall has no body, so its place in the physics must be derived again from the
    // hierarchy.
    town->transform()->SetPosition({20, 0, 0});
    Steps(1);
    // The old spot has to be empty too, otherwise the wall would be found in two places.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), wall);

    auto* elsewhere = Make("Elsewhere");
    elsewhere->transform()->SetPosition({-30, 0, 0});
    // With its world pose kept, the wall would remain at x = 20 and the ray at x = -30 would miss.
    wall->transform()->SetParent(elsewhere->transform(), false); // its local pose kept: 30 m west
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({-30, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), wall);
}

// A step looks only at colliders whose transform changed. Whatever changes one that sat still
// for many steps reaches the physics: a new layer, a new parent with a body, a write to an object
// that carries several colliders (after one of them left), and a move the same frame it was made.
TEST_F(BodyTest, AStillColliderSeesEveryLaterChange) {
    // The rocks stand at z = 50 from x = 100 onward, out of reach of the rays and bodies below.
    for (int i = 0; i < 50; ++i) // still scenery around what changes
        Box("Rock", {100.0f + 3.0f * static_cast<float>(i), 0, 50});
    const int player = LayerMask::NameToLayer("Player");
    auto* floor = Box("Floor", {0, -0.5f, 0}, {6, 1, 6});
    auto* ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, Body::Dynamic);
    ball->SetLayer(player);
    // The post carries a unit box and a 2 m sphere at x = -20, and a knob whose centre offset of 5
    // puts it at x = -15.
    auto* post = Make("Post");
    post->transform()->SetPosition({-20, 0, 0});
    post->AddComponent<BoxCollider>();
    auto* wide = post->AddComponent<SphereCollider>();
    wide->SetRadius(2.0f);
    auto* knob = post->AddComponent<SphereCollider>();
    knob->SetCenter({5, 0, 0});
    auto* cart = Box("Cart", {20, 0, 0}, {1, 1, 1}, Body::Kinematic);
    auto* plank = Box("Plank", {20, 0, 3}, {1, 1, 1});
    // Two seconds without a change, so that the later writes hit colliders that have long been
    // still.
    Steps(100);
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    RaycastHit hit;

    // The ball is on the Player layer, which this layer does not touch. In the 40 steps that
    // follow, 0.8 s, it can fall about 3 m.
    floor->SetLayer(LayerMask::NameToLayer("Ignore Player"));
    Steps(40);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "the re-layered floor no longer holds the ball";

    // Reparenting keeps the plank's world pose, 3 m ahead of the cart in z. When the cart goes to
    // z = 40, the plank must therefore be found at 43.
    plank->transform()->SetParent(cart->transform());
    Steps(1);
    EXPECT_EQ(plank->GetComponent<Collider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    cart->GetComponent<Rigidbody>()->MovePosition({20, 0, 40});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({20, 5, 43}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), plank) << "carried as a part of the cart";

    // The collider in the middle of the three is removed, and the other two must still follow the
    // post's transform.
    Object::Destroy(wide);
    Steps(3);
    post->transform()->SetPosition({-20, 0, 30});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({-20, 5, 30}, {0, -1, 0}, hit));
    // The sphere's top would be at y = 2, above the box's at 0.5, and would catch the ray first.
    // Hitting the box shows that the sphere is gone.
    EXPECT_EQ(hit.collider, post->GetComponent<BoxCollider>());
    ASSERT_TRUE(Physics::Raycast({-15, 5, 30}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, knob);
    // Neither remaining collider may leave a copy at its old place.
    EXPECT_FALSE(Physics::Raycast({-20, 5, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({-15, 5, 0}, {0, -1, 0}));

    auto* late = Box("Late", {0, 0, -30});
    late->transform()->SetPosition({0, 0, -60}); // moved before any step saw it
    Steps(1);
    ASSERT_TRUE(Physics::Raycast({0, 5, -60}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), late);
}

// Friction of 0.6 slows a box by about 0.6 * 9.81 = 5.9 m/s each second, so 5 m/s is used up in
// roughly 0.85 s. The swapped box brakes for 5 steps, 0.1 s, losing about 0.6 and keeping some
// 4.4.
TEST_F(BodyTest, MaterialsCombineAndASwapReachesContactsAlreadyTouching) {
    Ground();
    PhysicsMaterial ice;
    ice.dynamicFriction = ice.staticFriction = 0.0f;
    ice.frictionCombine = PhysicsMaterialCombine::Minimum; // wins over the ground's average
    auto slider = [&](const char* name, float x, PhysicsMaterial* m) {
        auto* go = Box(name, {x, 0.25f, 0}, {1, 0.5f, 1}, Body::Dynamic);
        go->GetComponent<Collider>()->SetMaterial(m);
        return go->GetComponent<Rigidbody>();
    };
    Rigidbody* rough = slider("Rough", -5, nullptr);
    Rigidbody* slick = slider("Slick", 0, &ice);
    Rigidbody* swapped = slider("Swapped", 5, nullptr);
    Steps(5); // settle onto the ground
    // The speed is given only once the boxes lie on the ground, so that all three slide under the
    // same conditions.
    for (auto* rb : {rough, slick, swapped})
        rb->SetVelocity({0, 0, 5});
    Steps(5);
    // The box is already touching the ground here. If the contact kept the friction it began with,
    // the box would go on braking and stop like the rough one.
    swapped->GetComponent<Collider>()->SetMaterial(&ice); // as the player does when facing an obstacle
    Steps(45);
    EXPECT_LT(rough->velocity().z, 0.5f) << "friction 0.6 stops it within the second";
    EXPECT_GT(slick->velocity().z, 4.9f);
    EXPECT_GT(swapped->velocity().z, 4.0f) << "slowed only until the swap";
    EXPECT_LT(swapped->velocity().z, slick->velocity().z);
}

TEST_F(BodyTest, KinematicParentCarriesWeldedChildrenInTheSameStep) {
    // The plank has no body of its own and belongs to the train's; the loot has its own kinematic
    // body and only follows as a child transform. One move request must carry both.
    auto* train = Box("Train", {0, 0, 0}, {4, 1, 10}, Body::Kinematic);
    auto* plank = Make("Plank", train->transform()); // a collider of the train's own body
    plank->transform()->SetLocalPosition({3, 0, 0});
    plank->AddComponent<BoxCollider>();
    auto* loot = Box("Loot", {0, 1.5f, 0}, {1, 1, 1}, Body::Kinematic);
    loot->transform()->SetParent(train->transform()); // welded: keeps its world pose
    EXPECT_FLOAT_EQ(loot->transform()->position().y, 1.5f);
    Steps(1);

    train->GetComponent<Rigidbody>()->MovePosition({0, 0, 100});
    Steps(1);
    EXPECT_FLOAT_EQ(train->transform()->position().z, 100.0f);
    EXPECT_FLOAT_EQ(loot->transform()->position().z, 100.0f);
    // The body's position is read as well as the transform's, since the two could differ if only
    // the hierarchy had been updated.
    EXPECT_FLOAT_EQ(loot->GetComponent<Rigidbody>()->position().z, 100.0f);
    // Both are where queries look for them, and the child moved with the parent's velocity.
    RaycastHit hit;
    // The loot's top at y = 2 lies above the train's at 0.5, so the ray meets it first. The plank
    // at x = 3 sticks out past the train's half width of 2.
    ASSERT_TRUE(Physics::Raycast({0, 10, 100}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), loot);
    ASSERT_TRUE(Physics::Raycast({3, 10, 100}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), plank);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    // 100 m in one step of 0.02 s is 5000 m/s, so the tolerance of 1 is tight.
    EXPECT_NEAR(loot->GetComponent<Rigidbody>()->velocity().z, 100.0f / 0.02f, 1.0f);
}

// A kinematic body's velocity is the distance moved divided by the step: 2 m in 0.02 s gives 100
// m/s. A step without a request brings it back to zero.
TEST_F(BodyTest, KinematicVelocityComesFromItsMoveRequests) {
    auto* rb = Box("Train", {0, 0, 0}, {1, 1, 1}, Body::Kinematic)->GetComponent<Rigidbody>();
    rb->MovePosition({1, 0, 0});
    rb->MovePosition({0, 0, 2}); // the later request replaces the earlier one
    EXPECT_EQ(rb->position(), glm::vec3(0.0f)) << "applied at the next step";
    Steps(1);
    EXPECT_NEAR(glm::length(rb->position() - glm::vec3(0, 0, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(rb->velocity() - glm::vec3(0, 0, 100)), 0.0f, 1e-2f);
    Steps(1);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f)) << "no move, no velocity";
    rb->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(rb->position().x, 5.0f);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f)) << "a transform write is a teleport";

    // A rider pushed by the moving body is carried along.
    auto* floor = Box("Floor", {0, 0, 0}, {20, 1, 20}, Body::Kinematic);
    // The rider's underside is at 0.5, level with the floor's top. Gravity is turned off for it,
    // so only the floor can change its height.
    auto* rider = Box("Rider", {0, 1.0f, 0}, {1, 1, 1}, Body::Dynamic);
    rider->GetComponent<Rigidbody>()->SetUseGravity(false);
    floor->transform()->SetPosition({0, -0.01f, 0});
    Steps(1);
    for (int i = 1; i <= 10; ++i) {
        // The floor rises 5 cm a step and ends at y = 0.5 with its top at 1.0. A carried rider
        // ends near 1.5; one left behind would stay near 1.0.
        floor->GetComponent<Rigidbody>()->MovePosition({0, 0.05f * static_cast<float>(i), 0});
        Steps(1);
    }
    EXPECT_GT(rider->transform()->position().y, 1.3f);
}

// The push falls off linearly with distance, reaching zero at the radius of 10: 80 at 2 m, 40 at 6
// m and nothing at 12 m. The default mass is 1, so an impulse reads directly as a velocity,
// without a step.
TEST_F(BodyTest, ExplosionForcePushesAwayWithFalloff) {
    auto ball = [&](const char* name, glm::vec3 p) {
        auto* rb = Ball(name, p, 0.25f, Body::Dynamic)->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        return rb;
    };
    Rigidbody* near = ball("Near", {2, 0, 0});
    Rigidbody* far = ball("Far", {-6, 0, 0});
    Rigidbody* out = ball("Out", {12, 0, 0});
    Rigidbody* lifted = ball("Lifted", {0, 0, 5});
    for (auto* rb : {near, far, out})
        rb->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    lifted->AddExplosionForce(100, {0, 0, 0}, 10, 2, ForceMode::Impulse);
    EXPECT_NEAR(near->velocity().x, 100 * (1 - 2.0f / 10), 1e-3f);
    EXPECT_NEAR(far->velocity().x, -100 * (1 - 6.0f / 10), 1e-3f);
    EXPECT_EQ(out->velocity(), glm::vec3(0.0f));
    EXPECT_GT(lifted->velocity().z, 0.0f);
    EXPECT_GT(lifted->velocity().y, 0.0f) << "the upward modifier throws it up";
    // The upward modifier of 2 turns the direction only. The strength still comes from the true
    // distance of 5 m, 100 * (1 - 5 / 10) = 50, not from a centre shifted down.
    EXPECT_NEAR(glm::length(lifted->velocity()), 100 * (1 - 5.0f / 10), 1e-3f);
}

TEST_F(BodyTest, BadInputIsRefusedWithALogLine) {
    auto* go = Make("Thing");
    auto* rb = go->AddComponent<Rigidbody>();
    auto* box = go->AddComponent<BoxCollider>();
    auto* ballGo = Make("Ball");
    auto* sphere = ballGo->AddComponent<SphereCollider>();
    auto* capsuleGo = Make("Capsule");
    capsuleGo->transform()->SetPosition({50, 0, 0});
    auto* capsule = capsuleGo->AddComponent<CapsuleCollider>();
    // NaN compares false with everything, so a plain check for zero or less lets it through; it
    // needs cases of its own.
    const float nan = std::nanf(""), inf = Mathf::Infinity;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool()> unchanged;
    };
    const std::vector<Case> cases = {
        {"box size NaN",
         [&] {
             box->SetSize({nan, 1, 1});
         },
         [&] { return box->size() == glm::vec3(1.0f); }},
        {"box size negative",
         [&] {
             box->SetSize({1, -1, 1});
         },
         [&] { return box->size() == glm::vec3(1.0f); }},
        {"sphere radius negative", [&] { sphere->SetRadius(-0.5f); },
         [&] { return sphere->radius() == 0.5f; }},
        {"sphere radius infinite", [&] { sphere->SetRadius(inf); }, [&] { return sphere->radius() == 0.5f; }},
        {"capsule radius negative", [&] { capsule->SetRadius(-1.0f); },
         [&] { return capsule->radius() == 0.5f; }},
        {"capsule height NaN", [&] { capsule->SetHeight(nan); }, [&] { return capsule->height() == 2.0f; }},
        {"mass negative", [&] { rb->SetMass(-1.0f); }, [&] { return rb->mass() == 1.0f; }},
        {"mass zero", [&] { rb->SetMass(0.0f); }, [&] { return rb->mass() == 1.0f; }},
        {"mass NaN", [&] { rb->SetMass(nan); }, [&] { return rb->mass() == 1.0f; }},
        {"velocity NaN",
         [&] {
             rb->SetVelocity({nan, 0, 0});
         },
         [&] { return rb->velocity() == glm::vec3(0.0f); }},
    };
    // The objects are shared by all cases without a reset. That works because a refused value
    // leaves the default in place, and the defaults are what each unchanged check compares with.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case makes the count below mean exactly one error for this call.
        Log::Clear();
        c.act();
        EXPECT_TRUE(c.unchanged());
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u);
    }

    // A transform that is not finite keeps the object out of the world, without harm to others.
    Log::Clear();
    // A healthy body in the same world shows that the simulation carries on beside the broken
    // ones.
    auto* faller = Ball("Faller", {0, 5, 0}, 0.5f, Body::Dynamic);
    go->transform()->SetPosition({nan, 0, 0});
    ballGo->transform()->SetPosition({0, inf, 0});
    Steps(5);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not finite"));
    EXPECT_LT(faller->transform()->position().y, 5.0f);
    // Thing and Ball were both created at the origin; neither may be found there at a stale pose.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.3f));
    go->transform()->SetPosition({0, -10, 0});
    Steps(1);
    // The unit box reaches down to about y = -10.5, so a sphere around that point overlaps its
    // lower face.
    EXPECT_TRUE(Physics::CheckSphere({0, -10.5f, 0}, 0.3f)) << "back once finite again";
}

TEST_F(BodyTest, SceneLoadDropsSceneBodiesAndKeepsKeptOnes) {
    // The build list is shared between tests, so it is emptied here and again at the end.
    SceneManager::ClearBuildList();
    SceneManager::AddToBuild("First", [](Scene&) {
        for (int i = 0; i < 3; ++i) {
            auto* go = GameObject::Create("Crate");
            go->AddComponent<Rigidbody>();
            go->AddComponent<BoxCollider>();
            go->transform()->SetPosition({static_cast<float>(i) * 2, 5, 0});
        }
        auto* kept = GameObject::Create("Kept");
        kept->AddComponent<BoxCollider>();
        kept->transform()->SetPosition({0, 0, 10});
        SceneManager::DontDestroyOnLoad(kept);
    });
    SceneManager::AddToBuild("Second", [](Scene&) {});
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("First"));
    Steps(2);
    // Three crates with a body and a collider each, plus the kept object, which has a collider
    // only: 4 colliders and 3 bodies.
    EXPECT_EQ(Physics::colliderCount(), 4);
    EXPECT_EQ(Physics::bodyCount(), 3);
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    Steps(2);
    EXPECT_EQ(Physics::colliderCount(), 1);
    EXPECT_EQ(Physics::bodyCount(), 0);
    RaycastHit hit;
    // The count alone could be right for the wrong collider; the ray shows that the survivor is
    // Kept and that queries still find it.
    ASSERT_TRUE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name, "Kept");
    SceneManager::ClearBuildList();
}

} // namespace

/*
 * Checks which pairs of colliders raise trigger and collision callbacks, in what order, and how a
 * pair ends. Record puts a recorder on an object, and its callbacks add lines such as
 * "Zone.TriggerEnter(A)" to a shared log that Joined returns as one string. Tests compare whole
 * sequences, so they clear the log between phases, and objects without a recorder leave no trace
 * in it. Stays are counted per visitor in the recorder and not logged. Callbacks arrive while
 * steps run, so a change is followed by a step before the log is read.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

using namespace physics_test;

namespace {

using ContactTest = PhysicsTest;

// The zone has no body, so the pairs exist thanks to the kinematic balls. The zone was made first
// and is told first.
TEST_F(ContactTest, TriggerEnterStayExitAreToldPerPairToBothObjects) {
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Body::None, true);
    auto* a = Ball("A", {-5, 0, 0}, 0.25f, Body::Kinematic);
    auto* b = Ball("B", {5, 0, 0}, 0.25f, Body::Kinematic);
    auto* zoneRec = Record(zone);
    Record(a);
    Record(b);

    a->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(Joined(), "Zone.TriggerEnter(A) A.TriggerEnter(Zone)");
    log.clear();

    Steps(3);
    EXPECT_EQ(Joined(), "");
    // The step of entry raises Enter but no Stay, so the three steps after it give exactly 3.
    EXPECT_EQ(zoneRec->stays["A"], 3);

    // A second collider entering is a pair of its own; the first pair is untouched.
    b->GetComponent<Rigidbody>()->MovePosition({0.5f, 0, 0});
    // A and B now touch as well, but both are kinematic and neither is a trigger, so nothing is
    // logged between them.
    Steps(1);
    EXPECT_EQ(Joined(), "Zone.TriggerEnter(B) B.TriggerEnter(Zone)");
    log.clear();

    a->GetComponent<Rigidbody>()->MovePosition({-5, 0, 0});
    Steps(2);
    EXPECT_EQ(Joined(), "Zone.TriggerExit(A) A.TriggerExit(Zone)");
    // B has stayed through the two steps since its own entry, whatever A did meanwhile.
    EXPECT_EQ(zoneRec->stays["B"], 2);
}

// An exit is raised only when colliders move apart. Each of these five actions takes one side out
// of the world, and the pair must vanish silently.
TEST_F(ContactTest, DisablingDeactivatingOrDestroyingEndsPairsWithoutExit) {
    enum class Action { DisableVisitor, DeactivateVisitor, DestroyVisitor, DisableZone, DeactivateZone };
    for (Action action : {Action::DisableVisitor, Action::DeactivateVisitor, Action::DestroyVisitor,
                          Action::DisableZone, Action::DeactivateZone}) {
        SCOPED_TRACE(static_cast<int>(action));
        log.clear();
        auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Body::None, true);
        auto* visitor = Ball("V", {0, 0, 0}, 0.25f, Body::Kinematic);
        Record(zone);
        Record(visitor);
        Steps(1);
        ASSERT_EQ(Joined(), "Zone.TriggerEnter(V) V.TriggerEnter(Zone)");
        log.clear();

        switch (action) {
        case Action::DisableVisitor:
            visitor->GetComponent<Collider>()->SetEnabled(false);
            break;
        case Action::DeactivateVisitor:
            visitor->SetActive(false);
            break;
        case Action::DestroyVisitor:
            Object::Destroy(visitor);
            break;
        case Action::DisableZone:
            zone->GetComponent<Collider>()->SetEnabled(false);
            break;
        case Action::DeactivateZone:
            zone->SetActive(false);
            break;
        }
        // Several steps run so that an exit raised late would be caught too.
        Steps(3);
        EXPECT_EQ(Joined(), "");
        Object::Destroy(zone);
        // The cases share one world without a reset, so each removes its own objects. A visitor
        // destroyed above no longer exists and its pointer must not be used again.
        if (action != Action::DestroyVisitor) Object::Destroy(visitor);
        Steps(1);
        // A collider that was disabled or deactivated must also be gone after its object is
        // destroyed, not left registered.
        EXPECT_EQ(Physics::colliderCount(), 0);
    }
}

TEST_F(ContactTest, EnablingATriggerOverASleepingBodyRaisesEnter) {
    Ground();
    auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    Record(crate);
    Steps(200); // long enough to come to rest and fall asleep
    // The crate must really be asleep, because the test is about a pair that starts with no moving
    // body in it.
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    log.clear();

    auto* zone = Make("Zone");
    // The zone is set up while inactive, so it first appears complete, with its size and trigger
    // flag in place.
    zone->SetActive(false);
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({3, 3, 3});
    box->SetIsTrigger(true);
    Record(zone);
    zone->SetActive(true);
    Steps(1);
    // The crate is the older of the two, so it is told first here.
    EXPECT_EQ(Joined(), "Crate.TriggerEnter(Zone) Zone.TriggerEnter(Crate)");
    EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping()); // a trigger does not wake what it sees

    // Switching it off and on again counts as a new entry, with no exit in between.
    log.clear();
    box->SetEnabled(false);
    Steps(1);
    box->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Joined(), "Crate.TriggerEnter(Zone) Zone.TriggerEnter(Crate)");
    // Even within one frame (a melee box hidden and shown again).
    log.clear();
    // No step runs between the two calls, so comparing the enabled state from step to step would
    // show no change. The pair has to be forgotten when the collider is disabled.
    box->SetEnabled(false);
    box->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Joined(), "Crate.TriggerEnter(Zone) Zone.TriggerEnter(Crate)");
}

TEST_F(ContactTest, CollisionCallbacksCarryTheOtherSide) {
    auto* ground = Ground();
    ground->SetLayer(LayerMask::NameToLayer("Ground"));
    auto* ball = Ball("Ball", {0, 2, 0}, 0.5f, Body::Dynamic);
    auto* ballRec = Record(ball);
    auto* groundRec = Record(ground);
    // The ball's underside starts 1.5 m above the ground and needs about 0.55 s to fall, so one
    // second covers the landing.
    Step(1.0f, 0.02f);
    // Both sides hear it, the older collider first.
    ASSERT_EQ(Joined(), "Ground.CollisionEnter(Ball) Ball.CollisionEnter(Ground)");

    const Collision& hit = ballRec->collisions.at(0);
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(hit.gameObject, ground);
    // The ground has no body, so the ball is handed a null rigidbody; the ground, in turn, gets
    // the ball's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.layer, LayerMask::NameToLayer("Ground"));
    ASSERT_GT(hit.contactCount(), 0);
    // The normal points from the other object toward the one being told: up for the ball, down for
    // the ground.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_LT(hit.relativeVelocity.y, -1.0f); // it was falling onto the ground
    const Collision& seen = groundRec->collisions.at(0);
    EXPECT_EQ(seen.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1.0f, 1e-3f);

    log.clear();
    // Lifting the body far off the ground ends the contact by separation, which does raise an exit
    // on both sides.
    ball->GetComponent<Rigidbody>()->SetPosition({0, 10, 0});
    Steps(1);
    EXPECT_EQ(Joined(), "Ground.CollisionExit(Ball) Ball.CollisionExit(Ground)");
}

// A trigger pair is told as soon as one side has a body, even a kinematic one. A solid pair needs
// a body that is not kinematic.
TEST_F(ContactTest, APairNeedsABodyAndACollisionPairANonKinematicOne) {
    struct Case {
        const char* name;
        Body mover;
        bool trigger;
        bool told;
    };
    for (const Case& c : {Case{"static trigger over static", Body::None, true, false},
                          Case{"kinematic into static trigger", Body::Kinematic, true, true},
                          Case{"kinematic against static", Body::Kinematic, false, false},
                          Case{"dynamic against static", Body::Dynamic, false, true}}) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();
        log.clear();
        auto* wall = Box("Wall", {0, 0, 0}, {2, 2, 2}, Body::None, c.trigger);
        // The mover overlaps the wall from the start, so the outcome depends on the kinds of body
        // alone and not on motion.
        auto* mover = Box("Mover", {0, 0.5f, 0}, {1, 1, 1}, c.mover);
        // Body::None gives no Rigidbody, hence the check for null.
        if (auto* rb = mover->GetComponent<Rigidbody>()) rb->SetUseGravity(false);
        Record(wall);
        Record(mover);
        Steps(2);
        EXPECT_EQ(!log.empty(), c.told) << Joined();
    }
}

// Replaces each visitor ("V...") that enters by a fresh falling ball 5 m above it, destroying the
// visitor, all inside the callback; fresh balls entering are only counted.
class Replacer : public Behaviour {
public:
    int visitors = 0, fresh = 0;
    void OnTriggerEnter(Collider* other) override {
        // Fresh balls must not be replaced in turn, or each entry would create the next ball
        // without end.
        if (other->gameObject()->name[0] != 'V') {
            ++fresh;
            return;
        }
        ++visitors;
        auto* ball = GameObject::Create("Fresh");
        // From 5 m up, a ball of radius 0.5 has 2.5 m to fall to the zone's top at y = 2. That
        // takes about 0.7 s, inside the 60 steps the test runs.
        ball->transform()->SetPosition(other->transform()->position() + glm::vec3(0, 5, 0));
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
        Object::Destroy(other->gameObject());
        other->SetIsTrigger(true); // still readable and changeable until the end of the frame
    }
};

TEST_F(ContactTest, CallbacksMayCreateAndDestroyBodiesAndColliders) {
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, Body::None, true);
    auto* replacer = zone->AddComponent<Replacer>();
    for (int i = 0; i < 3; ++i)
        Record(Ball("V" + std::to_string(i), {static_cast<float>(i) - 1.0f, 0, 0}, 0.25f, Body::Kinematic));
    Record(zone);
    Steps(1);
    EXPECT_EQ(replacer->visitors, 3);
    Steps(60);
    // The visitors were destroyed while inside the zone, so no exit may be logged for them.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("Exit(V") != std::string::npos; }),
        0);
    // The visitors are gone; the fresh balls fell into the zone, each raising its own entry.
    EXPECT_EQ(Physics::colliderCount(), 1 + 3);
    EXPECT_EQ(replacer->fresh, 3);
}

// The ball's underside starts 0.5 m above the ground. After one second it either rests at 0.5 or
// has fallen nearly 5 m to about y = -3.9, so the sign of y tells the two apart.
TEST_F(ContactTest, LayerMatrixDecidesWhatTouches) {
    const int items = LayerMask::NameToLayer("Items"), player = LayerMask::NameToLayer("Player");
    const int ignorePlayer = LayerMask::NameToLayer("Ignore Player"),
              ground = LayerMask::NameToLayer("Ground");
    struct Case {
        const char* name;
        int ballLayer, groundLayer;
        bool ignoreDefaultGround;
        bool lands;
    };
    for (const Case& c :
         {Case{"default pair", 0, 0, false, true}, Case{"ignored by the matrix", 0, ground, true, false},
          Case{"Ignore Player never touches Player", ignorePlayer, player, false, false},
          Case{"Items touch Player", items, player, false, true}}) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();
        // The layer matrix is global, so the pair ignored in one case must be restored before the
        // next.
        Physics::ResetSettings();
        if (c.ignoreDefaultGround) Physics::IgnoreLayerCollision(0, ground);
        Ground()->SetLayer(c.groundLayer);
        auto* ball = Ball("Ball", {0, 1, 0}, 0.5f, Body::Dynamic);
        ball->SetLayer(c.ballLayer);
        Step(1.0f, 0.02f);
        EXPECT_EQ(ball->transform()->position().y > 0.0f, c.lands) << ball->transform()->position().y;
    }
}

TEST_F(ContactTest, ANewLayerAppliesToTheNextContacts) {
    const int ignorePlayer = LayerMask::NameToLayer("Ignore Player");
    Ground()->SetLayer(LayerMask::NameToLayer("Player"));
    // At 0.49 the ball of radius 0.5 starts 1 cm deep in the ground, so contact begins at once.
    // Only the ball has a recorder, so the log holds its side alone.
    auto* ball = Ball("Ball", {0, 0.49f, 0}, 0.5f, Body::Dynamic);
    Record(ball);
    Step(1.0f, 0.02f);
    ASSERT_EQ(Joined(), "Ball.CollisionEnter(Ground)");
    ASSERT_GT(ball->transform()->position().y, 0.0f);
    // Held by the hands: it drops through what it must not touch, with no exit call.
    log.clear();
    ball->SetLayer(ignorePlayer);
    Step(1.0f, 0.02f);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
    EXPECT_EQ(Joined(), "Ball.CollisionExit(Ground)");
}

// The cart has a body but no collider, and the wheels have colliders but no body. The cart is
// recorded too, so its absence from the log shows that the call goes to the collider's object and
// not to the body's.
TEST_F(ContactTest, CompoundBodyTellsTheChildCollidersOwnObject) {
    Ground();
    auto* cart = Make("Cart");
    cart->transform()->SetPosition({0, 2, 0});
    cart->AddComponent<Rigidbody>();
    auto* wheelA = Make("WheelA", cart->transform());
    wheelA->transform()->SetLocalPosition({-1, 0, 0});
    wheelA->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* wheelB = Make("WheelB", cart->transform());
    wheelB->transform()->SetLocalPosition({1, 0, 0});
    wheelB->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Record(cart);
    Record(wheelA);
    Record(wheelB);
    Step(2.0f, 0.02f);
    EXPECT_EQ(wheelA->GetComponent<Collider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    // Nothing fixes which wheel is told first, so the lines are sorted before comparing.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(Joined(), "WheelA.CollisionEnter(Ground) WheelB.CollisionEnter(Ground)");
    // Both wheels rest on the ground, so the body rests level at their radius.
    EXPECT_NEAR(cart->transform()->position().y, 0.5f, 0.05f);
    // The wheels have a local height of 0, so they must end at the same height as the cart.
    EXPECT_NEAR(wheelA->transform()->position().y, 0.5f, 0.05f);
}

} // namespace

// Doors, the lever and the train bag: a swinging door opens and closes through its Interactive,
// away from the viewer, its swing always ends (once), double doors mirror each other one hop,
// a locked swing ignores input, and the bag counts its expected bodies by weak handle.
#include "game/interaction/AnimatedDoor.h"
#include "game/interaction/DefaultDoor.h"
#include "game/interaction/DefaultDoorSound.h"
#include "game/interaction/ICollidersDisableEvent.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/InteractiveDoorEvents.h"
#include "game/interaction/Lever.h"
#include "game/interaction/TrainBag.h"
#include "game/interaction/TrainBagCountEvent.h"
#include "game/presentation/AudioSourcesQueuePool.h"
#include "game/presentation/SoundPresetBase.h"
#include "game/presentation/SoundsPlayer.h"
#include "tests/support/SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <string>
#include <vector>

namespace interaction_test {
namespace {

using engine::GameObject;

// Each test starts with the viewer at z = 3, in front of a door that faces +Z. A plain door
// therefore opens towards positive yaw unless the test moves the viewer or changes the door.
class Doors : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        viewer = Make("Viewer");
        viewer->SetTag("MainCamera");
        viewer->AddComponent<engine::Camera>();
        StandAt({0.0f, 1.6f, 3.0f});
    }

    void StandAt(glm::vec3 at) { viewer->transform()->SetPosition(at); }

    // A leaf hinged at `at`, facing +Z (its front), with its Interactive on the same object.
    game::DefaultDoor* MakeDoor(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
        GameObject* leaf = Make(name);
        leaf->transform()->SetPosition(at);
        // The door wakes as the scope closes, with its Interactive and its leaf in place. Settings
        // such as defaultYRotation and openOnStart still count if a test changes them before the
        // first frame.
        engine::BuildScope scope;
        auto* interactive = leaf->AddComponent<game::Interactive>();
        auto* door = leaf->AddComponent<game::DefaultDoor>();
        door->interactive = interactive;
        door->rotationTarget = leaf->transform();
        return door;
    }

    // Goes through the Interactive as a player's press does, so the door's own listening is tested
    // too; SetOpen skips that part.
    static void Use(game::DefaultDoor* door) { door->interactive.Get()->TryToInteract({}); }

    // The leaf's local y angle in (-180, 180].
    static float Yaw(const game::DefaultDoor* door) {
        // A leaf turned to the negative side can read back as 270. Measured from 0 that becomes
        // -90, so the sign tells which way it swung.
        return engine::Mathf::DeltaAngle(0.0f, door->rotationTarget.Get()->localEulerAngles().y);
    }

    GameObject* viewer = nullptr;
};

TEST_F(Doors, OpenAndCloseByInteractionWithOneFinishedEventPerSwing) {
    game::DefaultDoor* door = MakeDoor("Door");
    int finished = 0, toggled = 0;
    std::vector<bool> states;
    door->OnRotationFinished.AddListener([&] { ++finished; });
    door->OnStateToggled.AddListener([&] { ++toggled; });
    door->OnSetOpened.AddListener([&](bool open) { states.push_back(open); });
    Frame();
    EXPECT_FALSE(door->IsOpen());
    // Taking up the closed pose in the first frame is not a swing and must not be reported as one.
    EXPECT_EQ(finished, 0);

    Use(door);
    // The state changes with the press, before the leaf has moved; IsRotating tells whether the
    // leaf has caught up.
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(door->IsRotating());
    // 200 degrees a second: about half a second to swing 90 to 91 degrees.
    Step(1.0f);
    EXPECT_FALSE(door->IsRotating());
    EXPECT_EQ(finished, 1);
    // The opening angle lies somewhere between 90 and 91 degrees, so the range is checked, with a
    // hundredth allowed for rounding.
    EXPECT_GE(Yaw(door), 90.0f - 0.01f);
    EXPECT_LE(Yaw(door), 91.0f + 0.01f);

    Use(door);
    Step(1.0f);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_FALSE(door->IsRotating());
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(Yaw(door), 0.0f, 0.01f);
    // A further second at rest would expose an event that is sent again in every frame.
    Step(1.0f);
    EXPECT_EQ(finished, 2) << "a door at rest tells nothing more";
    EXPECT_EQ(toggled, 2);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(Doors, ADoorAtAnOddDefaultAngleStillComesToRest) {
    // 370 degrees reads back as 10: the swing compares poses, not numbers, and ends.
    game::DefaultDoor* door = MakeDoor("Door");
    door->defaultYRotation = 370.0f;
    // Equal bounds leave one possible opening angle, so the end pose is known: 370 + 33.3 = 403.3,
    // which reads back as 43.3.
    door->openDegreesBounds = {33.3f, 33.3f};
    // At 7 degrees a second the swing lasts about 4.8 of the 6 seconds stepped. One step of a
    // thirtieth turns about 0.23 degrees, which does not divide 33.3 evenly, so the last step has
    // to stop on the target instead of passing it.
    door->rotateSpeed = 7.0f;
    int finished = 0;
    door->OnRotationFinished.AddListener([&] { ++finished; });
    Frame();
    Use(door);
    Step(6.0f, 1.0f / 30.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(door->IsRotating());
    EXPECT_NEAR(Yaw(door), 10.0f + 33.3f, 0.02f);
}

TEST_F(Doors, TheLeafSwingsAwayFromTheViewersSide) {
    struct Case {
        const char* name;
        glm::vec3 viewer;
        bool invert, ignoreViewer;
        float sign;
    };
    // The viewer's side sets the sign and invertRotation flips it, so behind and inverted comes
    // back to +1. With the viewer ignored, the leaf swings as if someone stood in front.
    const Case cases[] = {
        {"in front", {0.3f, 1.6f, 2.0f}, false, false, 1.0f},
        {"behind", {0.3f, 1.6f, -2.0f}, false, false, -1.0f},
        {"in front, inverted", {0.3f, 1.6f, 2.0f}, true, false, -1.0f},
        {"behind, inverted", {0.3f, 1.6f, -2.0f}, true, false, 1.0f},
        {"behind, viewer ignored", {0.3f, 1.6f, -2.0f}, false, true, 1.0f},
    };
    for (const Case& c : cases) {
        game::DefaultDoor* door = MakeDoor(c.name, {10.0f, 0.0f, 0.0f});
        door->invertRotation = c.invert;
        door->ignorePlayerPosition = c.ignoreViewer;
        door->defaultYRotation = 20.0f;
        // The table gives the viewer's place relative to the door, which hangs at x = 10, so the
        // same shift is added here.
        StandAt(c.viewer + glm::vec3(10.0f, 0.0f, 0.0f));
        Frame();
        Use(door);
        Step(1.5f);
        // Measured from the closed pose at 20 degrees: a yaw of 110.5 counts as +90.5 and one of
        // -70.5 as -90.5.
        const float swung = engine::Mathf::DeltaAngle(20.0f, door->rotationTarget.Get()->localEulerAngles().y);
        // 90.5 with a margin of 0.51 covers the range from 90 to 91 and a hundredth for rounding.
        EXPECT_NEAR(std::fabs(swung), 90.5f, 0.51f) << c.name;
        EXPECT_EQ(swung > 0.0f ? 1.0f : -1.0f, c.sign) << c.name;
    }
}

TEST_F(Doors, ALeftHandAndARightHandLeafBothSwingToTheFarSideFromTheViewer) {
    // The free edge of each leaf: a left-hand leaf reaches along +X from its hinge, a right-hand
    // one (inverted) along -X. Whichever side the viewer stands, both edges end up beyond the
    // hinge line on the other side.
    for (float viewerZ : {3.0f, -3.0f}) {
        StandAt({1.0f, 1.6f, viewerZ});
        game::DefaultDoor* left = MakeDoor("Left", {0.0f, 0.0f, 0.0f});
        game::DefaultDoor* right = MakeDoor("Right", {2.0f, 0.0f, 0.0f});
        right->invertRotation = true;
        // The markers are children of the leaves, so their world positions show where the free
        // edges went without any angle being read.
        GameObject* leftEdge = Make("Left Edge", left->transform());
        leftEdge->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        GameObject* rightEdge = Make("Right Edge", right->transform());
        rightEdge->transform()->SetLocalPosition({-1.0f, 0.0f, 0.0f});
        Frame();
        Use(left);
        Use(right);
        Step(1.0f);
        // With the viewer at z = 3 the left leaf turns by +90, which carries its +X edge to z =
        // -1. The inverted right leaf turns by -90, which carries its -X edge to z = -1 as well.
        // Up to a degree more hardly changes z, so 0.05 is enough.
        for (GameObject* edge : {leftEdge, rightEdge})
            EXPECT_NEAR(edge->transform()->position().z, viewerZ > 0.0f ? -1.0f : 1.0f, 0.05f)
                << edge->name << " with the viewer at z " << viewerZ;
        engine::Object::Destroy(left->gameObject());
        engine::Object::Destroy(right->gameObject());
        Frame();
    }
}

TEST_F(Doors, OpenedAgainMidSwingItKeepsToTheSideAwayFromTheViewer) {
    // Off to the side in front: once the leaf has turned past 70 degrees it points away from
    // this viewer, who still stands in front of the doorway.
    StandAt({-3.0f, 1.6f, 1.0f});
    game::DefaultDoor* door = MakeDoor("Door");
    Frame();
    Use(door);
    Step(1.0f);
    ASSERT_GT(Yaw(door), 89.0f);
    Use(door);
    // At 200 degrees a second this closes about 20 degrees, so the next press finds the leaf near
    // 70, in the middle of its swing.
    Step(0.1f);
    ASSERT_GT(Yaw(door), 60.0f) << "still well open";
    Use(door);
    Step(1.0f);
    // The side must come from the doorway's closed facing. At 70 degrees the leaf itself faces
    // about (0.94, 0, 0.34), and against the viewer's direction (-3, 0, 1) that gives a negative
    // product, as if the viewer stood behind; the leaf would then swing to the negative side.
    EXPECT_GT(Yaw(door), 89.0f) << "it opens to the same side again";
}

TEST_F(Doors, ConnectedDoorsMirrorOneHop) {
    game::DefaultDoor* left = MakeDoor("Left");
    game::DefaultDoor* right = MakeDoor("Right", {2.0f, 0.0f, 0.0f});
    game::DefaultDoor* third = MakeDoor("Third", {4.0f, 0.0f, 0.0f});
    left->connectedDoor = right;
    // With the two linked to each other, a mirrored change that was passed on again would go back
    // and forth between them; stopping after one hop prevents that.
    right->connectedDoor = left;
    // Only the changed door's own link is followed: the right leaf's link to a third is not.
    Frame();
    right->connectedDoor = third;
    left->SetOpen(true);
    EXPECT_TRUE(left->IsOpen());
    EXPECT_TRUE(right->IsOpen());
    EXPECT_FALSE(third->IsOpen()) << "the mirror goes one hop";

    right->connectedDoor = left;
    Step(1.0f);
    Use(right);
    EXPECT_FALSE(right->IsOpen());
    EXPECT_FALSE(left->IsOpen()) << "closing the second closes the first";
}

TEST_F(Doors, ALockedSwingIgnoresInputAndAnUnlockedOneTurnsBack) {
    game::DefaultDoor* locked = MakeDoor("Locked");
    // The lock belongs to each door: this one and the partner have it, the free one does not.
    locked->forbidChangingStateWhileRotating = true;
    game::DefaultDoor* free = MakeDoor("Free", {3.0f, 0.0f, 0.0f});
    game::DefaultDoor* partner = MakeDoor("Partner", {6.0f, 0.0f, 0.0f});
    partner->forbidChangingStateWhileRotating = true;
    Frame();

    Use(locked);
    // A tenth of a second turns the leaf about 20 of its 90 degrees, so the next press falls well
    // inside the swing.
    Step(0.1f);
    Use(locked);
    EXPECT_TRUE(locked->IsOpen()) << "input mid-swing is ignored";
    Step(1.0f);
    Use(locked);
    EXPECT_FALSE(locked->IsOpen()) << "at rest it may close again";

    // A connected door that is mid-swing with the lock keeps its state.
    Use(partner);
    // Linked in one direction and only after the partner's own press, so the partner began its
    // swing alone and its changes do not reach the free door.
    free->connectedDoor = partner;
    Step(0.1f);
    free->SetOpen(true);
    Step(0.1f);
    EXPECT_TRUE(partner->IsOpen());
    // The partner has been swinging for 0.2 of its roughly 0.45 seconds. Its lock refuses the
    // mirrored close, and that refusal does not hold back the door that was pressed.
    Use(free); // closes free; partner is still swinging and keeps its state
    EXPECT_FALSE(free->IsOpen());
    EXPECT_TRUE(partner->IsOpen());

    // Without the lock, a reversal mid-swing turns back from where the leaf is.
    Step(1.0f);
    Use(free);
    Step(0.2f);
    // About 40 degrees after 0.2 seconds, well short of fully open.
    const float midway = Yaw(free);
    Use(free);
    EXPECT_FALSE(free->IsOpen());
    Frame();
    // One frame is enough to see the angle shrink: the leaf neither finishes opening first nor
    // jumps to its open pose before closing.
    EXPECT_LT(Yaw(free), midway);
    Step(1.0f);
    EXPECT_NEAR(Yaw(free), 0.0f, 0.01f);
}

TEST_F(Doors, OpenOnStartOpensThroughTheNormalPathAndStandsOpen) {
    // The partner's first frame comes first (it is older): a closed door's first frame changes
    // nothing, then the opening one mirrors onto it.
    game::DefaultDoor* partner = MakeDoor("Partner", {2.0f, 0.0f, 0.0f});
    game::DefaultDoor* door = MakeDoor("Door");
    door->openOnStart = true;
    door->connectedDoor = partner;
    int opened = 0;
    door->OnSetOpened.AddListener([&](bool open) { opened += open ? 1 : 0; });
    Frame();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(partner->IsOpen());
    // The listener is told once, so a door that starts open goes through the ordinary change of
    // state and is not just posed silently.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(door->IsRotating()) << "placed at once at its open pose";
    EXPECT_GE(std::fabs(Yaw(door)), 90.0f - 0.01f);
}

TEST_F(Doors, DesignerListsFollowTheState) {
    game::DefaultDoor* door = MakeDoor("Door");
    std::vector<std::string> calls;
    {
        engine::BuildScope scope;
        auto* events = door->gameObject()->AddComponent<game::InteractiveDoorEvents>();
        events->door = door;
        events->onSetOpened.AddListener([&] { calls.push_back("opened"); });
        events->onSetClosed.AddListener([&] { calls.push_back("closed"); });
    }
    Frame();
    Use(door);
    // Pressed again with no frame in between: the lists follow the change of state and do not wait
    // for the leaf to arrive.
    Use(door);
    EXPECT_EQ(calls, (std::vector<std::string>{"opened", "closed"}));
}

// A preset that counts its plays (the sound player reads its clip once per play).
class CountingPreset : public game::SoundPresetBase {
public:
    int plays = 0;
    // Being asked is what counts as a play, so no clip is needed and null is returned.
    engine::AudioClip* GetClip() override {
        ++plays;
        return nullptr;
    }
};

TEST_F(Doors, TheCreakPlaysAsEachSwingStartsAndTheKnockOnlyWhenItComesToRestShut) {
    engine::Templates::Register("Test.Door Source", [](GameObject& root) {
        root.AddComponent<engine::AudioSource>()->playOnAwake = false;
    });
    {
        // The door's sound is never handed this player, so the player has to be in the scene
        // before the first swing starts.
        engine::BuildScope scope;
        GameObject* go = Make("Sounds Player");
        auto* pool = go->AddComponent<game::AudioSourcesQueuePool>();
        pool->instancePrefab.name = "Test.Door Source";
        pool->poolParent = go->transform();
        pool->poolSize = 4;
        go->AddComponent<game::SoundsPlayer>()->sourcesQueuePool = pool;
    }
    // The door's sound is given their addresses, so they must stay alive for as long as the door
    // can play them.
    CountingPreset creak, knock;
    game::DefaultDoor* door = MakeDoor("Door");
    {
        engine::BuildScope scope;
        auto* sound = door->gameObject()->AddComponent<game::DefaultDoorSound>();
        sound->door = door;
        sound->openSoundEmitter = &creak;
        sound->closeSoundEmitter = &knock;
    }
    Frame();
    Use(door);
    Step(1.0f);
    EXPECT_EQ(creak.plays, 1);
    EXPECT_EQ(knock.plays, 0) << "it came to rest open";
    Use(door);
    EXPECT_EQ(creak.plays, 2) << "the creak plays as it starts to close";
    EXPECT_EQ(knock.plays, 0);
    Step(1.0f);
    EXPECT_EQ(knock.plays, 1);

    // Turned back open mid-swing and shut again: one knock, at the end.
    Use(door);
    Step(0.1f);
    Use(door);
    Step(1.0f);
    // Two creaks from the first opening and closing, one from this opening and one from the
    // reversal make four. Only two swings came to rest shut, hence two knocks.
    EXPECT_EQ(creak.plays, 4);
    EXPECT_EQ(knock.plays, 2);
}

TEST_F(Doors, AnAnimatedDoorPlaysTheStateOfItsNewState) {
    auto* controller = engine::AnimatorController::Create("Animators/Test Door");
    // Neither of the door's animation names refers to this state, so the states checked below are
    // reached through the door's own doing.
    controller->AddState("shut", 1.0f);
    controller->AddState("swing open", 1.0f);
    controller->AddState("swing shut", 1.0f);
    controller->Build();
    GameObject* go = Make("Barn Door");
    game::AnimatedDoor* door = nullptr;
    {
        engine::BuildScope scope;
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* use = go->AddComponent<game::Interactive>();
        door = go->AddComponent<game::AnimatedDoor>();
        door->interactive = use;
        door->animator = animator;
        door->openAnimationName = "swing open";
        door->closeAnimationName = "swing shut";
        door->animationSpeed = 0.5f;
    }
    Frame();
    go->GetComponent<game::Interactive>()->TryToInteract({});
    EXPECT_EQ(door->animator.Get()->GetCurrentStateName(), "swing open");
    EXPECT_FLOAT_EQ(door->animator.Get()->speed, 0.5f);
    // Pressed again at once: the door switches to its closing state without waiting for the
    // opening one to play out.
    go->GetComponent<game::Interactive>()->TryToInteract({});
    EXPECT_EQ(door->animator.Get()->GetCurrentStateName(), "swing shut");
}

// ---- Lever ----

class Levers : public testing_support::SceneFixture {};

TEST_F(Levers, AClickSnapsToTheOtherPoseAndAHeldOneFollowsTheDrag) {
    GameObject* go = Make("Lever");
    GameObject* handle = Make("Handle", go->transform());
    game::Lever* lever = nullptr;
    {
        engine::BuildScope scope;
        lever = go->AddComponent<game::Lever>();
        lever->leverTransform = handle->transform();
        // The two poses are 60 degrees apart, so a fraction p of the way stands at -30 + 60p; a
        // quarter gives -15.
        lever->stateOneAngle = {-30.0f, 0.0f, 0.0f};
        lever->stateTwoAngle = {30.0f, 0.0f, 0.0f};
        lever->movementSpeed = 0.25f;
    }
    // An x angle of -30 may read back as 330; measured from 0 it is signed again.
    auto pose = [&] { return engine::Mathf::DeltaAngle(0.0f, handle->transform()->localEulerAngles().x); };
    Frame();
    EXPECT_NEAR(pose(), -30.0f, 0.01f);
    lever->TryToInteract({});
    // Despite its name the value runs from 0 at the first pose to 1 at the second.
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 1.0f);
    // A click moves the handle at once, with no frame in between, whereas a held drag shows in the
    // frame after it.
    EXPECT_NEAR(pose(), 30.0f, 0.01f);
    lever->TryToInteract({});
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 0.0f);

    // Held: a quarter per pixel per second; 60 pixels in a frame of a sixtieth is +0.25, and
    // the pose follows in the next frame.
    lever->interactionType = game::InteractionType::HoldToInteract;
    lever->TryToInteract({nullptr, {60.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(lever->MovementPercent(), 0.25f, 1e-4f);
    EXPECT_NEAR(pose(), -30.0f, 0.01f);
    Frame();
    EXPECT_NEAR(pose(), -15.0f, 0.05f);
    // A drag adds to where the lever already stands: 0.25 + 0.25.
    lever->TryToInteract({nullptr, {60.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(lever->MovementPercent(), 0.5f, 1e-4f);

    // A click where the drag left it, at 0.5, goes to 1; a click at 1 goes to 0.
    lever->interactionType = game::InteractionType::SingleClick;
    lever->TryToInteract({nullptr, {-600.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 1.0f) << "a click ignores the drag";
    lever->TryToInteract({});
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 0.0f);

    // Dragged past either end, it stops there.
    lever->interactionType = game::InteractionType::HoldToInteract;
    // No frame passes between these calls, so each is worth 0.25. Together with the starting 0
    // they would make 2.5, and the lever stops at 1.
    for (int i = 0; i < 10; ++i)
        lever->TryToInteract({nullptr, {60.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 1.0f);
    // Worth -25 in one call, far past the other end, where it stops at 0.
    lever->TryToInteract({nullptr, {-6000.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lever->MovementPercent(), 0.0f);
}

// ---- Train bag ----

// An item whose colliders can be switched off without leaving the bag.
class SwitchableItem : public engine::Behaviour, public game::ICollidersDisableEvent {
public:
    engine::Event<> disabled;
    engine::Event<engine::GameObject*> disabledObject;
    engine::Event<>& OnCollidersDisableEvent() override { return disabled; }
    engine::Event<engine::GameObject*>& OnCollidersDisableObjectEvent() override { return disabledObject; }
    // Only announces the change and leaves the colliders themselves alone. Both events are raised,
    // so a listener to either one hears of it.
    void SwitchOff() {
        disabled.Invoke();
        disabledObject.Invoke(gameObject());
    }
};

// The tests call OnTriggerEnter and OnTriggerExit themselves, which puts the contacts in a chosen
// order. The two lists keep the bag's reports in the order they came.
class TrainBags : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* go = Make("Bag");
        // Stays open while the three bodies are made and listed, so the bag wakes knowing all the
        // bodies it expects.
        engine::BuildScope scope;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        bag = go->AddComponent<game::TrainBag>();
        for (int i = 0; i < 3; ++i)
            bag->expectedBodiesInside.emplace_back(Body("Coal " + std::to_string(i)));
        bag->OnDetectedBodiesCountChangedToEvent.AddListener([this](int n) { counts.push_back(n); });
        bag->onFilled.AddListener([this] { calls.push_back("filled"); });
        bag->onNotFilled.AddListener([this] { calls.push_back("not filled"); });
    }

    engine::Rigidbody* Body(const std::string& name) {
        GameObject* go = Make(name);
        // High above the bag, and kinematic so that it does not fall: physics adds no contacts of
        // its own to those the tests make.
        go->transform()->SetPosition({0.0f, 50.0f, 0.0f});
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }
    // Needs the expected body to be alive still, since the collider is looked up on the body's own
    // object.
    engine::Collider* ColliderOf(int i) {
        return bag->expectedBodiesInside[static_cast<std::size_t>(i)].Get()->GetComponent<engine::Collider>();
    }

    game::TrainBag* bag = nullptr;
    std::vector<int> counts;
    std::vector<std::string> calls;
};

TEST_F(TrainBags, CountsExpectedBodiesInAndOutAndSaysWhenFilled) {
    engine::Rigidbody* stranger = Body("Stranger");
    Frame();
    for (int i = 0; i < 3; ++i)
        bag->OnTriggerEnter(ColliderOf(i));
    bag->OnTriggerEnter(ColliderOf(1)); // already in
    bag->OnTriggerEnter(stranger->GetComponent<engine::Collider>());
    // One entry for each real change: the repeated body and the stranger add nothing, and the bag
    // reports being filled only on reaching the third.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"filled"}));
    EXPECT_TRUE(bag->IsFilled());

    bag->OnTriggerExit(ColliderOf(2));
    bag->OnTriggerExit(stranger->GetComponent<engine::Collider>());
    // The stranger's exit is ignored like its entry, so the count goes from 3 to 2 and no further.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"filled", "not filled"}));
}

TEST_F(TrainBags, ABodyDestroyedOrSwitchedOffInsideIsDropped) {
    Frame();
    for (int i = 0; i < 3; ++i)
        bag->OnTriggerEnter(ColliderOf(i));
    ASSERT_TRUE(bag->IsFilled());

    // Burnt in the firebox inside the bag: no exit comes, the bag's next frame drops it.
    engine::Object::Destroy(bag->expectedBodiesInside[0].Get()->gameObject());
    // The first frame completes the destruction and the second gives the bag a turn afterwards,
    // whichever of the two comes first within a frame.
    Frame();
    Frame();
    EXPECT_EQ(bag->DetectedCount(), 2);
    EXPECT_FALSE(bag->IsFilled());
    EXPECT_EQ(calls, (std::vector<std::string>{"filled", "not filled"}));

    // Switched off inside: dropped before the next contact is counted.
    bag->expectedBodiesInside[1].Get()->gameObject()->SetActive(false);
    bag->OnTriggerEnter(ColliderOf(2)); // already in; the lost one still goes
    EXPECT_EQ(bag->DetectedCount(), 1);
    // The listeners hear of the loss too: of the three bodies one was destroyed and one switched
    // off, which leaves only the last.
    EXPECT_EQ(counts.back(), 1);
}

TEST_F(TrainBags, AnItemWhoseCollidersGoOffLeavesAndAChildColliderIsNoEntry) {
    engine::Rigidbody* body = bag->expectedBodiesInside[0].Get();
    auto* item = body->gameObject()->AddComponent<SwitchableItem>();
    // Sits on the body's object but has no Rigidbody itself. The bag goes by the collider's own
    // object, so a part of an item does not count for the whole.
    GameObject* child = Make("Handle", body->transform());
    auto* childCollider = child->AddComponent<engine::BoxCollider>();
    Frame();
    bag->OnTriggerEnter(childCollider);
    EXPECT_EQ(bag->DetectedCount(), 0) << "the child has no body of its own";
    bag->OnTriggerEnter(ColliderOf(0));
    EXPECT_EQ(bag->DetectedCount(), 1);
    item->SwitchOff();
    EXPECT_EQ(bag->DetectedCount(), 0);
    // A listener left behind would go on calling the bag for an item it no longer counts.
    EXPECT_TRUE(item->disabledObject.Empty()) << "the bag stopped listening";
}

TEST_F(TrainBags, ACountEventFiresAtItsCountAndTheBagHidesWhatItHolds) {
    int atTwo = 0;
    {
        engine::BuildScope scope;
        auto* at = bag->gameObject()->AddComponent<game::TrainBagCountEvent>();
        at->trainBag = bag;
        at->itemsCountToInvokeEvent = 2;
        at->onCountChanged.AddListener([&] { ++atTwo; });
    }
    Frame();
    bag->OnTriggerEnter(ColliderOf(0));
    bag->OnTriggerEnter(ColliderOf(1));
    bag->OnTriggerEnter(ColliderOf(2));
    bag->OnTriggerExit(ColliderOf(2));
    // The count runs 1, 2, 3, 2, so the event fires on the way up and again on the way down, and
    // not at 3.
    EXPECT_EQ(atTwo, 2);
    // Reaches just the bodies now inside, the first two. The third left before this call, so it
    // stays active.
    bag->SetDetectedBodiesActive(false);
    EXPECT_FALSE(bag->expectedBodiesInside[0].Get()->gameObject()->activeSelf());
    EXPECT_TRUE(bag->expectedBodiesInside[2].Get()->gameObject()->activeSelf());
}

} // namespace
} // namespace interaction_test

/*
 * Drives an Animator frame by frame and checks its state, clip time, events, parameters and the
 * pose it gives to bones. The fixture puts an Animator and an event recorder on one object and
 * hands the animator a controller built in code, so most tests set a parameter, advance some
 * frames and compare state names or recorded events. Some tests build a controller of their own,
 * in code or from JSON text. The pose tests add a small bone chain and read the arm's transform.
 * Clip time starts to run in the frame after a transition is taken, which the frame counts below
 * depend on.
 */
#include "tests/support/SceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// At 0.1 s a frame, the event times 0.3 and 0.6 and the attack length 0.8 fall on whole frames: 3,
// 6 and 8. Another step would change the frame counts the tests use.
constexpr float kDt = 0.1f;

// Records the events it receives with the clip time the animator had reached.
class EventRecorder : public Behaviour, public AnimationEventReceiver {
public:
    struct Entry {
        std::string name;
        float clipTime;
        std::uint64_t frame;
    };
    std::vector<Entry> received;
    // The recorder must sit on the same object as the Animator, which it looks up at each event.
    // Normalized time is a fraction of the clip, so it is multiplied by the length to get seconds:
    // 0.375 of a 0.8 s clip gives 0.3.
    void OnAnimationEvent(const AnimationEvent& e) override {
        auto info = GetComponent<Animator>()->GetCurrentAnimatorStateInfo();
        received.push_back({e.functionName, info.normalizedTime * info.length, Time::frameCount()});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : received)
            out.push_back(e.name);
        return out;
    }
};

// A zombie-like controller: idle and walk loop, attack returns to idle at its end, death from
// anywhere.
AnimatorController* MakeController(const std::string& path = "Test/Zombie") {
    // No default state is named here; the tests expect idle, the first one added, to be it.
    auto* c = AnimatorController::Create(path);
    c->AddParameter("attack", AnimatorParameterType::Trigger);
    c->AddParameter("die", AnimatorParameterType::Trigger);
    c->AddParameter("isMoving", AnimatorParameterType::Bool);
    c->AddParameter("walkSpeed", AnimatorParameterType::Float);
    c->AddParameter("attackIndex", AnimatorParameterType::Int);
    c->AddState("idle", 1.0f, true);
    c->AddState("walk", 1.0f, true);
    c->AddState("run", 1.0f, true);
    c->AddState("attack", 0.8f).AddEvent(0.3f, "ShowAttackTrigger").AddEvent(0.6f, "HideAttackTrigger");
    c->AddState("attack2", 0.5f);
    c->AddState("die", 2.0f);
    // Starting from Any lets a single transition cover death from whatever state is current,
    // instead of one for each state.
    c->AddTransition("Any", "die").When("die");
    // Listed before the plain attack transition, whose condition also holds when attackIndex is 1.
    // The conditions test expects attack2 to be taken in that case.
    c->AddTransition("idle", "attack2").When("attack").When("attackIndex", "Equals", 1);
    c->AddTransition("idle", "attack").When("attack");
    c->AddTransition("attack", "idle").AfterExitTime(1.0f);
    c->AddTransition("attack2", "idle").AfterExitTime(1.0f);
    c->AddTransition("idle", "walk").When("isMoving");
    // Both speed tests are strict, so at exactly 0.5 neither walk to run nor run to walk holds and
    // the current state stays.
    c->AddTransition("walk", "run").When("walkSpeed", "Greater", 0.5f);
    c->AddTransition("walk", "idle").When("isMoving", "IfNot");
    c->AddTransition("run", "walk").When("walkSpeed", "Less", 0.5f);
    EXPECT_TRUE(c->Build());
    return c;
}

class AnimatorTest : public testing_support::SceneFixture {
protected:
    // Asset types are registered after the base set-up and before any controller is made. The
    // recorder shares the animator's object, so it receives that animator's events.
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterAnimationAssetTypes();
        auto* go = Make("Zombie");
        animator = go->AddComponent<Animator>();
        animator->SetController(MakeController());
        recorder = go->AddComponent<EventRecorder>();
    }
    Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("isMoving"));
    EXPECT_EQ(animator->GetFloat("walkSpeed"), 0.0f);
    EXPECT_FALSE(animator->GetTrigger("attack"));
}

TEST_F(AnimatorTest, EventsFireInTheFrameTheClipReachesTheirTime) {
    animator->SetTrigger("attack");
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    // The frame that took the transition is the zero point: the clip stands at 0 here, so an event
    // at 0.3 s is due three frames later.
    const auto entered = Time::frameCount();

    Frames(2, kDt);
    EXPECT_TRUE(recorder->received.empty()); // 0.2 s into the clip
    Frame(kDt);
    ASSERT_EQ(recorder->received.size(), 1u);
    EXPECT_EQ(recorder->received[0].name, "ShowAttackTrigger");
    EXPECT_EQ(recorder->received[0].frame, entered + 3);
    EXPECT_NEAR(recorder->received[0].clipTime, 0.3f, 1e-4f);

    // Three more frames bring the clip to 0.6 s, the time of the second event. A total of 2 also
    // shows that the first one did not fire again.
    Frames(3, kDt);
    ASSERT_EQ(recorder->received.size(), 2u);
    EXPECT_EQ(recorder->received[1].name, "HideAttackTrigger");
    EXPECT_EQ(recorder->received[1].frame, entered + 6);

    // Clip time is now 0.7 s, short of the 0.8 s length, so the exit time has not been reached.
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    Frame(kDt); // 0.8 s: the clip's end takes it back
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    // A second spent in idle must add nothing, which shows that leaving the attack neither repeats
    // nor flushes its events.
    Frames(10, kDt);
    EXPECT_EQ(recorder->received.size(), 2u);
}

TEST_F(AnimatorTest, SpeedScalesClipTimeAndADisabledAnimatorStandsStill) {
    // At double speed a 0.1 s frame moves the clip 0.2 s. The first frame ends before the event at
    // 0.3 s and the second passes it.
    animator->speed = 2.0f;
    animator->Play("attack");
    Frame(kDt);
    EXPECT_TRUE(recorder->received.empty());
    Frame(kDt); // 0.4 s of clip
    EXPECT_EQ(recorder->Names(), std::vector<std::string>{"ShowAttackTrigger"});

    // With this flag set, the state and clip time outlive the disable. Without it the animator
    // goes back to its defaults, as the next test shows.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetEnabled(false);
    Frames(10, kDt);
    EXPECT_EQ(recorder->received.size(), 1u);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    // Still 0.4 s into a 0.8 s clip: the ten disabled frames added nothing.
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingStartsAgainFromTheDefaultsUnlessKept) {
    animator->SetBool("isMoving", true);
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "walk");
    // Switching the object off and on resets both the state and the parameters. If isMoving
    // survived, the animator would walk again on the next update.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("isMoving"));
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesIt) {
    animator->SetTrigger("attack");
    EXPECT_TRUE(animator->GetTrigger("attack"));
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    EXPECT_FALSE(animator->GetTrigger("attack"));

    // Set during the attack, where nothing tests it: it waits, and fires once back in idle.
    animator->SetTrigger("attack");
    Frames(8, kDt); // 0.8 s: back in idle, one transition per update
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    EXPECT_TRUE(animator->GetTrigger("attack"));
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    EXPECT_FALSE(animator->GetTrigger("attack"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsAPendingTrigger) {
    animator->Play("attack");
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    // Play starts the clip without a transition frame, so eight frames reach the end at 0.8 s and
    // the ninth is spare.
    Frames(9, kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    // A trigger still pending would start another attack within these frames, since idle tests it
    // on each update.
    Frames(3, kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
}

TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntegers) {
    struct Step {
        std::function<void(Animator*)> set;
        const char* expected;
    };
    // The steps build on each other: each starts from the state and parameters the previous one
    // left. Reordering them changes what is expected.
    const Step steps[] = {
        {[](Animator* a) { a->SetBool("isMoving", true); }, "walk"},
        {[](Animator* a) { a->SetFloat("walkSpeed", 0.5f); }, "walk"}, // not greater
        {[](Animator* a) { a->SetFloat("walkSpeed", 0.9f); }, "run"},
        {[](Animator* a) { a->SetFloat("walkSpeed", 0.1f); }, "walk"},
        {[](Animator* a) { a->SetBool("isMoving", false); }, "idle"},
        {[](Animator* a) {
             // The index has to be in place when the trigger is tested. With its default of 0 the
             // plain attack would be taken instead.
             a->SetInteger("attackIndex", 1);
             a->SetTrigger("attack");
         },
         "attack2"},
    };
    for (auto& s : steps) {
        s.set(animator);
        Frame(kDt);
        EXPECT_EQ(animator->GetCurrentStateName(), s.expected);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    // Moves to walk first, so that the death transition is taken from a state other than the
    // default one.
    animator->SetBool("isMoving", true);
    Frame(kDt);
    animator->SetTrigger("die");
    Frame(kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "die");
    Frames(5, kDt);
    animator->SetTrigger("die"); // stays pending: no transition from die to die
    // Three seconds on top of the earlier half second run well past the 2 s clip, so the
    // normalized time must exceed 1 unless the state was restarted.
    Frames(30, kDt);
    EXPECT_EQ(animator->GetCurrentStateName(), "die");
    EXPECT_GT(animator->GetNormalizedTime(), 1.0f); // a clip that does not loop holds its end
    EXPECT_TRUE(animator->GetTrigger("die"));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndFiresEventsAtItsStartTime) {
    // The third argument is normalized time: 0.375 times 0.8 s is 0.3 s, exactly where the first
    // event sits. Play itself sends nothing; the event comes with the next update and must not be
    // skipped for lying on the start point.
    animator->Play("attack", -1, 0.375f); // 0.3 s into a 0.8 s clip
    EXPECT_EQ(animator->GetCurrentStateName(), "attack");
    EXPECT_TRUE(recorder->received.empty());
    Frame(kDt);
    EXPECT_EQ(recorder->Names(), std::vector<std::string>{"ShowAttackTrigger"});
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoop) {
    auto* c = AnimatorController::Create("Test/Walker");
    c->AddState("walk", 0.5f, true).AddEvent(0.25f, "Step");
    animator->SetController(c);
    // Two seconds hold four loops of the 0.5 s clip, with the event due at 0.25, 0.75, 1.25 and
    // 1.75 s.
    Step(2.0f, kDt);
    EXPECT_EQ(recorder->received.size(), 4u);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnoredWithOneWarningEach) {
    animator->SetTrigger("nope");
    animator->SetTrigger("nope");
    EXPECT_FALSE(animator->GetBool("nope"));
    animator->SetFloat("other", 1.0f);
    animator->Play("fly");
    animator->Play("fly");
    EXPECT_EQ(animator->GetCurrentStateName(), "idle");
    // One warning each for the parameters nope and other and for the state fly. Repeating a name,
    // or reading nope as a bool after setting it as a trigger, adds none.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 3u);
    EXPECT_FALSE(animator->HasParameter("nope"));
}

TEST_F(AnimatorTest, WithoutAControllerParametersAreKeptAsSet) {
    // With no controller there is no list of declared parameters to check against, so setting any
    // name stores it without a warning, and the state name stays empty.
    auto* bare = Make("Bare")->AddComponent<Animator>();
    bare->SetBool("isGrounded", true);
    bare->SetInteger("slot", 3);
    bare->SetTrigger("jump");
    EXPECT_TRUE(bare->GetBool("isGrounded"));
    EXPECT_EQ(bare->GetInteger("slot"), 3);
    EXPECT_TRUE(bare->GetTrigger("jump"));
    EXPECT_EQ(bare->GetCurrentStateName(), "");
    Frames(3, kDt);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, NamedHandlersRunBeforeReceiversAndAreDroppedWithTheirOwner) {
    std::vector<std::string> calls;
    auto* owner = Make("Shovel");
    // The handler notes how many events the recorder holds when it is called. A 0 in the text
    // proves that it ran before the receiver on the object.
    animator->AddEventHandler("ShowAttackTrigger", owner, [&](const AnimationEvent& e) {
        calls.push_back("handler:" + e.stateName + ":" + std::to_string(recorder->received.size()));
    });
    animator->Play("attack");
    Frames(4, kDt);
    EXPECT_EQ(calls, std::vector<std::string>{"handler:attack:0"});
    EXPECT_EQ(recorder->received.size(), 1u);

    // The handler is tied to this owner. A frame is run after Destroy so that the owner is gone
    // before the attack plays again; the call count must then stay at 1.
    Object::Destroy(owner);
    Frame(kDt);
    animator->Play("attack");
    Frames(4, kDt);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimatorTest, EventWithNoReceiverWarnsOnce) {
    auto* go = Make("Lonely");
    auto* a = go->AddComponent<Animator>();
    auto* c = AnimatorController::Create("Test/Lonely");
    c->AddState("loop", 0.2f, true).AddEvent(0.1f, "Nobody");
    a->SetController(c);
    // One second is five loops of the 0.2 s clip, so the event comes up five times but is reported
    // only once.
    Frames(10, kDt);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("Nobody"));
}

TEST_F(AnimatorTest, ControllerAssetIsValidatedWhenLoaded) {
    // The name idle serves as both a state and a trigger here, and shot and reload do too.
    // Parameters and states are looked up separately, so the names do not clash.
    auto* good = dynamic_cast<AnimatorController*>(AssetDatabase::LoadFromText("Animators/Revolver", R"({
        "type": "AnimatorController", "DefaultState": "idle",
        "Parameters": [ { "Name": "shot", "Type": "Trigger" }, { "Name": "reload", "Type": "Trigger" },
                        { "Name": "idle", "Type": "Trigger" } ],
        "States": [ { "Name": "idle", "Length": 1, "Loop": true }, { "Name": "shot", "Length": 0.3 },
                    { "Name": "reload", "Length": 1.5 } ],
        "Transitions": [ { "From": "Any", "To": "shot", "Conditions": [ { "Parameter": "shot" } ] },
                         { "From": "Any", "To": "reload", "Conditions": [ { "Parameter": "reload" } ] },
                         { "From": "Any", "To": "idle", "Conditions": [ { "Parameter": "idle" } ] },
                         { "From": "shot", "To": "idle", "HasExitTime": true } ] })"));
    ASSERT_NE(good, nullptr);
    auto* a = Make("Revolver")->AddComponent<Animator>();
    a->SetController(good);
    a->SetTrigger("shot");
    Frame(kDt);
    EXPECT_EQ(a->GetCurrentStateName(), "shot");

    // Two separate mistakes: a transition to a state that is not declared, and the mode If on a
    // float parameter. Both must be logged from one load, each with the path of its field, and the
    // load returns null.
    auto* bad = AssetDatabase::LoadFromText("Animators/Broken", R"({
        "type": "AnimatorController",
        "Parameters": [ { "Name": "speed", "Type": "Float" } ],
        "States": [ { "Name": "idle" } ],
        "Transitions": [ { "From": "idle", "To": "run" },
                         { "From": "idle", "To": "idle", "Conditions": [ { "Parameter": "speed", "Mode": "If" } ] } ] })");
    EXPECT_EQ(bad, nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Transitions[0].To"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Transitions[1].Conditions[0].Mode"));
}

TEST_F(AnimatorTest, SkinnedMeshSwapsByName) {
    auto* model = Make("Model")->AddComponent<SkinnedMeshRenderer>();
    int changes = 0;
    model->meshChanged.AddListener([&](const std::string&) { ++changes; });
    EXPECT_EQ(model->drawMesh(), PrimitiveType::Capsule);
    // No drawable mesh goes by this name, so the capsule is still drawn although the name is
    // stored. The repeated call is no change and raises no event, which leaves two changes after
    // the switch to Sphere.
    model->SetSharedMesh("Miner");
    model->SetSharedMesh("Miner");
    EXPECT_EQ(model->sharedMesh(), "Miner");
    EXPECT_EQ(model->drawMesh(), PrimitiveType::Capsule);
    model->SetSharedMesh("Sphere");
    EXPECT_EQ(model->drawMesh(), PrimitiveType::Sphere);
    EXPECT_EQ(changes, 2);
}

TEST_F(AnimatorTest, ConstraintWeightIsScaledByItsRig) {
    auto* rigObject = Make("Rig");
    auto* rig = rigObject->AddComponent<Rig>();
    auto* arm = Make("RightArm", rigObject->transform())->AddComponent<RigConstraint>();
    auto* loose = Make("Loose")->AddComponent<RigConstraint>();
    arm->weight = 1.0f;
    rig->weight = 0.5f;
    // The effective weight is the constraint's own weight times that of the rig above it: 1.0
    // times 0.5. The loose constraint, with no rig as parent, keeps its own weight.
    EXPECT_FLOAT_EQ(arm->EffectiveWeight(), 0.5f);
    arm->weight = 0.0f;
    EXPECT_FLOAT_EQ(arm->EffectiveWeight(), 0.0f);
    arm->weight = 3.0f; // read clamped
    rig->weight = 1.0f;
    EXPECT_FLOAT_EQ(arm->EffectiveWeight(), 1.0f);
    loose->weight = 0.25f;
    EXPECT_FLOAT_EQ(loose->EffectiveWeight(), 0.25f);
}

// An arm that swings forward in "attack" (over 0.4 s, from 0 to -90 degrees about x) and hangs
// still in "idle"; the attack blends in over 0.2 s and back out over 0.2 s.
struct PosedArm {
    Animator* animator;
    Transform* arm;
};
class AnimatorPoseTest : public AnimatorTest {
protected:
PosedArm MakePosedArm(float blendIn, const std::string& path) {
    auto* c = AnimatorController::Create(path);
    c->AddParameter("attack", AnimatorParameterType::Trigger);
    c->AddState("idle", 1.0f, true);
    c->AddState("attack", 0.8f)
        .AddTrack("Chest/Arm")
        .Key(0.0f, {0.3f, 0.2f, 0.0f}, {0, 0, 0})
        .Key(0.4f, {0.3f, 0.2f, 0.2f}, {-90, 0, 0});
    // A blend of 0 enters the attack at once, while 0.2 spreads it over two frames of 0.1 s. The
    // pose tests pass one or the other.
    c->AddTransition("Any", "attack").When("attack").BlendOver(blendIn);
    c->AddTransition("attack", "idle").AfterExitTime().BlendOver(0.2f);
    c->Build();
    auto* go = Make("Posed");
    // The object names form the path Chest/Arm that the track uses, relative to the object with
    // the Animator. Renaming one or changing the parent breaks the binding.
    auto* chest = Make("Chest", go->transform());
    auto* arm = Make("Arm", chest->transform());
    // Matches the track's first key, so the rest pose and the start of the swing share one
    // position and only the swing moves the arm in z.
    arm->transform()->SetLocalPosition({0.3f, 0.2f, 0.0f});
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(c);
    return {animator, arm->transform()};
}
};

float PitchOf(Transform* t) {
    // Brings an angle given in 0 to 360 into the range -180 to 180, so that a backward pitch
    // compares as a negative number: 337.5 becomes -22.5.
    float x = t->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

TEST_F(AnimatorPoseTest, StateTracksPoseBonesAndTransitionsBlendThem) {
    PosedArm p = MakePosedArm(0.0f, "Test/PosedArmAtOnce");
    Frame(kDt);
    EXPECT_NEAR(PitchOf(p.arm), 0.0f, 1e-3f) << "idle tracks nothing: the rest pose";
    p.animator->SetTrigger("attack");
    Frame(kDt); // enters attack at once, no clip time yet
    Frame(kDt); // 0.1 s in: a quarter of the swing
    EXPECT_NEAR(PitchOf(p.arm), -22.5f, 0.5f);
    // The position is interpolated like the rotation: a quarter of the way from z 0 to 0.2 is
    // 0.05.
    EXPECT_NEAR(p.arm->localPosition().z, 0.05f, 1e-3f);
    // Clip time is 0.5 s after these frames, beyond the last key at 0.4 s.
    Frames(4, kDt); // past the last key: held
    EXPECT_NEAR(PitchOf(p.arm), -90.0f, 0.5f);
    Frames(3, kDt); // back to idle, blending out over 0.2 s
    Frame(kDt);
    // Only bounds are checked, so the test does not depend on the shape of the blend curve.
    const float halfway = PitchOf(p.arm);
    EXPECT_GT(halfway, -90.0f);
    EXPECT_LT(halfway, 0.0f);
    Frames(3, kDt);
    EXPECT_NEAR(PitchOf(p.arm), 0.0f, 0.5f) << "at rest again";
    EXPECT_NEAR(p.arm->localPosition().z, 0.0f, 1e-3f);
}

TEST_F(AnimatorPoseTest, ABlendTakenMidBlendStartsFromThePartlyBlendedPose) {
    PosedArm p = MakePosedArm(0.2f, "Test/PosedArmBlended");
    // Must be set before the first frame, because the rest pose is read from the bone. Idle has no
    // tracks and so shows these 40 degrees.
    p.arm->SetLocalEulerAngles({40, 0, 0}); // a pose the rest pose is taken from
    Frame(kDt);
    p.animator->SetTrigger("attack");
    Frame(kDt); // attack taken: blending from 40 degrees towards the swing's start at 0
    Frame(kDt);
    const float partly = PitchOf(p.arm);
    // Strictly between the two ends, with a margin of one degree: the arm has left the rest pose
    // but not yet reached the swing's.
    EXPECT_GT(partly, 1.0f);
    EXPECT_LT(partly, 39.0f);
    p.animator->Play("idle"); // at once: the rest pose
    Frame(kDt);
    EXPECT_NEAR(PitchOf(p.arm), 40.0f, 0.5f);
}

} // namespace

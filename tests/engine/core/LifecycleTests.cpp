/*
 * Checks when component callbacks run, by having recorders append "tag.Callback" to a shared log
 * and comparing the joined text. On an active object Awake and OnEnable come at once, Start comes
 * just before the first Update in a later frame, and teardown waits until the frame's updates are
 * over. Many tests clear the log between steps, so that an expectation covers one step alone.
 * Small behaviours cover what a recorder cannot show: spawning, reading a value in Awake, and
 * throwing.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::LifecycleRecorder;
using testing_support::SceneFixture;

class LifecycleTest : public SceneFixture {
protected:
    // Recorders keep a pointer to this log, so it is a fixture member and outlives the test body.
    CallLog log;
    LifecycleRecorder* Add(GameObject* go, const std::string& tag, bool fixed = false) {
        return testing_support::AddRecorder(go, log, tag, fixed);
    }
};

namespace {
// Makes another recorder during its Update.
class Spawner : public Behaviour {
public:
    CallLog* log = nullptr;
    // Limits spawning to one; otherwise each later frame would add another recorder to the log.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        testing_support::AddRecorder(GameObject::Create("spawned"), *log, "n");
        // Logged after the recorder is made, so the order shows that its Awake and OnEnable ran
        // inside that call.
        log->Add("spawned");
    }
};

class ReadsValueInAwake : public Behaviour {
public:
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that read the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};
} // namespace

TEST_F(LifecycleTest, OrderOfCallbacksOverTwoFrames) {
    auto* go = Make();
    Add(go, "a", true);
    EXPECT_EQ(log.Joined(), "a.Awake a.OnEnable");
    log.Clear();
    Frame(0.02f);
    EXPECT_EQ(log.Joined(), "a.Start a.Update a.LateUpdate");
    log.Clear();
    Frame(0.02f);
    // The fixed step runs ahead of Update, and first appears in the second frame.
    EXPECT_EQ(log.Joined(), "a.FixedUpdate a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, ObjectAuthoredInactiveAwakesAtFirstActivation) {
    auto* go = Make();
    go->SetActive(false);
    auto* r = Add(go, "a");
    // An enabled component alone is not enough: the object's inactive state still holds back
    // Awake.
    r->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(log.Joined(), "");
    go->SetActive(true);
    EXPECT_EQ(log.Joined(), "a.Awake a.OnEnable");
    log.Clear();
    go->SetActive(false);
    go->SetActive(true);
    // Awake runs once in a component's life, so switching the object off and on repeats just the
    // enable pair.
    EXPECT_EQ(log.Joined(), "a.OnDisable a.OnEnable");
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    auto* go = Make();
    go->SetActive(false);
    auto* r = Add(go, "a");
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(log.Joined(), "a.Awake");
    // Start is owed but held back while the component is disabled, however many frames pass.
    Frames(2);
    EXPECT_EQ(log.Joined(), "a.Awake");
    log.Clear();
    r->SetEnabled(true);
    EXPECT_EQ(log.Joined(), "a.OnEnable");
    Frame();
    EXPECT_EQ(log.Joined(), "a.OnEnable a.Start a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, ComponentMadeDuringAFrameStartsNextFrame) {
    auto* go = Make();
    auto* s = go->AddComponent<Spawner>();
    s->log = &log;
    Frame();
    // The newcomer gets no LateUpdate either, although that phase was still to come in this frame.
    EXPECT_EQ(log.Joined(), "n.Awake n.OnEnable spawned");
    log.Clear();
    Frame();
    EXPECT_EQ(log.Joined(), "n.Start n.Update n.LateUpdate");
}

TEST_F(LifecycleTest, DestroyIsDeferredAndDisableRunsBeforeDestroyChildrenFirst) {
    auto* parent = Make("p");
    auto* child = Make("c", parent->transform());
    Add(parent, "p");
    Add(child, "c");
    Frame();
    log.Clear();
    Object::Destroy(parent);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_TRUE(parent->IsDestroyRequested());
    EXPECT_EQ(parent->name, "p"); // still readable
    // OnDisable goes from parent to child, while OnDestroy goes from child to parent.
    Frame();
    // The frame still ran their updates (marked this frame), then the teardown.
    EXPECT_EQ(log.Joined(), "p.Update c.Update p.LateUpdate c.LateUpdate p.OnDisable c.OnDisable c.OnDestroy p.OnDestroy");
    log.Clear();
    Frame();
    EXPECT_EQ(log.Joined(), "");
}

TEST_F(LifecycleTest, DestroyingOnlyAComponentKeepsTheObject) {
    auto* go = Make();
    auto* r = Add(go, "a");
    // A Ref can be tested after the frame; the raw pointer r would dangle by then.
    Ref<LifecycleRecorder> ref(r);
    Object::Destroy(r);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(log.calls.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, TemplateValuesAreSetBeforeAwake) {
    // The values are assigned after AddComponent returns, so Awake has to wait until the whole
    // template is built. If it ran inside AddComponent, seenInAwake would be 0 instead of 42.
    Templates::Register("valued", [](GameObject& root) {
        root.AddComponent<ReadsValueInAwake>()->value = 42;
        auto* child = GameObject::Create("child", root.transform());
        child->AddComponent<ReadsValueInAwake>()->value = 7;
    });
    auto* go = Templates::Instantiate("valued", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<ReadsValueInAwake>()->seenInAwake, 42);
    EXPECT_EQ(go->transform()->GetChild(0)->gameObject()->GetComponent<ReadsValueInAwake>()->seenInAwake, 7);
    EXPECT_EQ(go->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(Templates::Instantiate("no such template"), nullptr);
    EXPECT_TRUE(Log::Contains("no such template"));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::out_of_range("type"); }
    };
    // Added before the recorder, so the recorder's Update comes after the throw and shows that the
    // loop went on.
    Make()->AddComponent<Thrower>();
    auto* r = Add(Make(), "after");
    (void)r;
    Frame();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "type"));
    EXPECT_NE(log.Joined().find("after.Update"), std::string::npos);
}

TEST_F(LifecycleTest, ComponentsLeaveThePhasesTheyDoNotUse) {
    struct UpdateOnly : testing_support::LifecycleRecorder {
        UpdateOnly() { SetFramePhases(kUpdatePhase); }
    };
    {
        // Holds back Awake until the scope closes. Without it Awake would run inside AddComponent,
        // before log and tag are set.
        BuildScope scope;
        auto* r = Make()->AddComponent<UpdateOnly>();
        r->log = &log;
        r->tag = "u";
        // Asks for fixed steps to be recorded, so their absence from the log shows the phase was
        // left and not merely unrecorded.
        r->recordFixed = true;
    }
    Frames(3, 0.02f);
    EXPECT_EQ(log.Joined(), "u.Awake u.OnEnable u.Start u.Update u.Update u.Update");
}

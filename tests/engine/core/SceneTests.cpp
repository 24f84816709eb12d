/*
 * Loads scenes through SceneManager, runs frames and checks what dies, what survives and when a
 * load counts as finished. SceneLoadTest puts two scenes in the build list and loads the first at
 * once, so a test starts with "First" active and the recorders x and y in it. The test then asks
 * for a load, lets the fixture's frames carry it out, and looks at the active scene, at Refs or at
 * the shared call log. The build list is static, so it is cleared before and after each test.
 */
#include "tests/support/SceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

using namespace engine;
using testing_support::CallLog;
using testing_support::LifecycleRecorder;
using testing_support::SceneFixture;

namespace {
// Creates an object while the scene is being torn down.
class MakesOnDestroy : public Behaviour {
public:
    // Static, so the test can still read it after the component that set it has died with its
    // scene.
    static inline Ref<GameObject> made;
    void OnDestroy() override { made = GameObject::Create("made in teardown"); }
};
} // namespace

class SceneLoadTest : public SceneFixture {
protected:
    CallLog log;
    void SetUp() override {
        SceneFixture::SetUp();
        SceneManager::ClearBuildList();
        // The builder captures this to reach log, so the entry must not outlive the fixture;
        // TearDown empties the list for that reason. Entries are numbered in the order they are
        // added: "First" is 0 and "Second" is 1.
        SceneManager::AddToBuild("First", [this](Scene&) {
            for (const char* tag : {"x", "y"}) testing_support::AddRecorder(GameObject::Create(tag), log, tag);
        });
        SceneManager::AddToBuild("Second", [](Scene&) { GameObject::Create("second"); });
        SceneManager::LoadSceneImmediate(0);
    }
    void TearDown() override {
        SceneManager::ClearBuildList();
        SceneFixture::TearDown();
    }
};

TEST_F(SceneLoadTest, UnloadDisablesEverythingBeforeDestroyingAnything) {
    // Gets the start-up calls over with, so that the log holds just the frame that performs the
    // load.
    Frame();
    log.Clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    Frame();
    // The load was requested before the frame, yet the old scene still gets its Update and
    // LateUpdate; the switch comes after them. Disabling follows creation order, x then y, while
    // destruction runs backwards, y then x.
    EXPECT_EQ(log.Joined(),
              "x.Update y.Update x.LateUpdate y.LateUpdate x.OnDisable y.OnDisable y.OnDestroy x.OnDestroy");
    // Both disables come before either destroy.
    auto& c = log.calls;
    auto pos = [&](const std::string& s) { return std::find(c.begin(), c.end(), s) - c.begin(); };
    EXPECT_LT(pos("x.OnDisable"), pos("x.OnDestroy"));
    EXPECT_LT(pos("y.OnDisable"), pos("x.OnDestroy"));
    EXPECT_LT(pos("y.OnDisable"), pos("y.OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

TEST_F(SceneLoadTest, KeptObjectsSurviveALoadAndSceneObjectsDoNot) {
    auto* kept = GameObject::Create("kept");
    auto* child = GameObject::Create("kept child", kept->transform());
    SceneManager::DontDestroyOnLoad(kept);
    auto* notRoot = GameObject::Create("child", GameObject::Create("parent")->transform());
    SceneManager::DontDestroyOnLoad(notRoot); // refused: roots only
    // Refs turn false when their object is destroyed. The raw pointers cannot tell, so the Refs
    // have to be taken before the load.
    Ref<GameObject> k(kept), kc(child), nr(notRoot);
    Ref<GameObject> sceneObj(SceneManager::GetActiveScene()->GetRootGameObjects().front());

    SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(k);
    EXPECT_TRUE(kc);
    EXPECT_TRUE(kept->scene()->isAppLifetime());
    EXPECT_FALSE(nr);
    EXPECT_FALSE(sceneObj);
}

TEST_F(SceneLoadTest, ObjectsMadeDuringTeardownGoWithTheScene) {
    GameObject::Create("maker")->AddComponent<MakesOnDestroy>();
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_FALSE(MakesOnDestroy::made);
    // The one root is "second". An object from the teardown that slipped into the new scene would
    // make it two.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1u);
}

namespace {
// Asks for a load from inside a frame, as game code does.
class AsksForLoad : public Behaviour {
public:
    std::shared_ptr<AsyncOperation> op;
    bool sawDoneInSameFrame = false;
    void Update() override {
        // The stored operation doubles as a flag, so later Updates do not ask again.
        if (op) return;
        op = SceneManager::LoadSceneAsync("Second");
        sawDoneInSameFrame = op && op->isDone();
    }
};
} // namespace

TEST_F(SceneLoadTest, AsyncLoadCompletesOnALaterFrame) {
    auto* asker = GameObject::Create("asker")->AddComponent<AsksForLoad>();
    Frame(); // starts and asks
    ASSERT_TRUE(asker->op);
    // The asker dies with "First" in the next frame; this copy of the shared pointer keeps the
    // operation alive for the checks after it.
    auto op = asker->op;
    bool completed = false;
    op->completed = [&](AsyncOperation&) { completed = true; };
    EXPECT_FALSE(asker->sawDoneInSameFrame);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(SceneManager::isLoading());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
    // An async load asked for in one frame's Update is carried out by the following frame, which
    // leaves time to attach the callback above.
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneLoadTest, UnknownScenesAreRefusedAndLeaveNothingPending) {
    // A null name selects the load by index. With two scenes listed, 2 is the first index past the
    // end.
    struct Case {
        const char* name;
        int index;
    };
    for (Case c : {Case{"Nowhere", 0}, Case{nullptr, 2}, Case{nullptr, -1}}) {
        Log::Clear();
        if (c.name) {
            EXPECT_FALSE(SceneManager::LoadSceneAsync(c.name));
            EXPECT_FALSE(SceneManager::LoadScene(c.name));
        } else {
            EXPECT_FALSE(SceneManager::LoadSceneAsync(c.index));
            EXPECT_FALSE(SceneManager::LoadScene(c.index));
        }
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "not in the build list"));
        EXPECT_FALSE(SceneManager::isLoading());
    }
    // Gives a request that was wrongly kept the chance to run before the active scene is checked.
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

namespace {
// A duplicate single instance removing itself while the scene is built.
class RemovesItselfInAwake : public Behaviour {
public:
    static inline int starts = 0;
    // Destroys the component and not its GameObject, which is why the test still counts one root.
    void Awake() override { Object::Destroy(this); }
    void Start() override { ++starts; }
};
} // namespace

TEST_F(SceneLoadTest, ComponentsDestroyedWhileTheSceneIsBuiltNeverStart) {
    SceneManager::AddToBuild("Third", [](Scene&) { GameObject::Create("dup")->AddComponent<RemovesItselfInAwake>(); });
    // The counter is static and would carry over from an earlier run in the same process.
    RemovesItselfInAwake::starts = 0;
    ASSERT_TRUE(SceneManager::LoadScene("Third"));
    Frames(3);
    EXPECT_EQ(RemovesItselfInAwake::starts, 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1u);
}

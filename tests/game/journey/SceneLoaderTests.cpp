// The scene loader's requests and busy flag, the boot hand-over and the debug keys.
#include "tests/support/SceneFixture.h"

#include "game/economy/MoneyWallet.h"
#include "game/journey/GameController.h"
#include "game/journey/MenuCamera.h"
#include "game/journey/SceneLoadingFunctions.h"
#include "game/journey/OnStartSceneLoader.h"
#include "game/journey/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <variant>

namespace {

// Each test begins with Boot active, an idle loader and the build order Boot, Menu, Game. The
// tests pass 0, 1 and 2 as literals for those scenes, so a new or moved name changes what the
// literals load and which index is the first one out of range.
class SceneLoading : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The list is static, so entries left in it would shift the indices of the three names
        // added next.
        engine::SceneManager::ClearBuildList();
        for (const char* name : {"Boot", "Menu", "Game"})
            engine::SceneManager::AddToBuild(name, [](engine::Scene&) {});
        // This load goes straight through the scene manager before the loader exists, so it is not
        // one of the loader's requests and leaves its busy flag alone.
        engine::SceneManager::LoadSceneImmediate("Boot");
        loader = Make("Loader")->AddComponent<game::SceneLoader>();
        Frame();
    }
    void TearDown() override {
        engine::SceneManager::ClearBuildList();
        SceneFixture::TearDown();
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }

    game::SceneLoader* loader = nullptr;
};

TEST_F(SceneLoading, RequestsAreTakenOnlyWhileIdleAndForScenesOfTheBuild) {
    using Request = std::variant<int, std::string>;
    // One row of the request table. The outcome of the first ask doubles as the expected busy
    // flag, because a taken request makes the loader busy and a refused one must not.
    struct Case {
        const char* name;
        Request first;
        bool firstTaken;
        std::optional<Request> second; // asked while the first loads
    };
    // With three scenes the valid indices are 0 to 2, so -1 and 3 sit just outside the range and 2
    // is the last one inside it.
    const Case cases[] = {
        {"index -1", -1, false, {}},
        {"the build's count", 3, false, {}},
        {"the last index", 2, true, {}},
        {"a second by index while loading", 1, true, Request{2}},
        {"a second by name while loading", std::string("Menu"), true, Request{std::string("Game")}},
        {"an unknown name", std::string("Nowhere"), false, {}},
    };
    // The type held by the variant picks the overload, which lets requests by index and by name go
    // through the same steps below.
    auto ask = [](const Request& r) {
        return std::holds_alternative<int>(r) ? game::SceneLoader::TryLoadSceneStatic(std::get<int>(r))
                                              : game::SceneLoader::TryLoadSceneStatic(std::get<std::string>(r));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(c.first), c.firstTaken);
        // No frame runs between the ask and this check, so a taken request has to raise the flag
        // within the call itself.
        EXPECT_EQ(loader->IsLoading(), c.firstTaken);
        // The second request names a scene of the build that would be taken by an idle loader, so
        // its refusal can only come from the running load.
        if (c.second) {
            EXPECT_FALSE(ask(*c.second));
        }
        Frames(3);
        EXPECT_FALSE(loader->IsLoading()) << "idle again once the load completed, or never busy";
        // Going back to Boot gives the next row the same starting point. After a refused row Boot
        // is still the active scene, so this also shows that the active scene may be requested
        // again.
        EXPECT_TRUE(game::SceneLoader::TryLoadSceneStatic("Boot")) << "the next request is taken";
        Frames(3);
    }
}

TEST_F(SceneLoading, TheLoaderSurvivesLoadsAndWithNoLoaderEveryStaticRequestIsFalse) {
    ASSERT_TRUE(game::SceneLoader::TryLoadSceneStatic(1));
    Frames(3);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_EQ(game::SceneLoader::Instance(), loader);
    // The frame after this lets the destruction finish. Index 0 and "Game" are both in the build,
    // so the two refusals that follow come from the missing loader and not from a bad request.
    engine::Object::Destroy(loader->gameObject());
    Frame();
    EXPECT_FALSE(game::SceneLoader::TryLoadSceneStatic(0));
    EXPECT_FALSE(game::SceneLoader::TryLoadSceneStatic("Game"));
}

TEST_F(SceneLoading, ASecondLoaderRemovesItselfAndTheFirstKeepsItsState) {
    // The running load is the state that the second loader must leave untouched.
    ASSERT_TRUE(loader->TryLoadScene(1));
    // No frame runs before the checks, so the first loader has to be the instance as soon as this
    // call returns.
    auto* second = Make("Second")->AddComponent<game::SceneLoader>();
    (void)second;
    EXPECT_EQ(game::SceneLoader::Instance(), loader);
    EXPECT_FALSE(game::SceneLoader::TryLoadSceneStatic(2)) << "still loading";
}

TEST_F(SceneLoading, TheBootHandOverRetriesUntilTheLoaderTakesIt) {
    ASSERT_TRUE(loader->TryLoadScene(0)); // busy: the hand-over's first ask is refused
    auto* handOver = Make("Boot")->AddComponent<game::OnStartSceneLoader>();
    handOver->sceneIndex = 2;
    handOver->initialDelay = 0.0f;
    // With no initial delay and a retry every 0.2 s, the one second stepped below leaves room for
    // several asks after the refused one, and for the load of scene 2 to finish.
    handOver->retryFrequency = 0.2f;
    engine::SceneManager::DontDestroyOnLoad(handOver->gameObject()); // it outlives the load it waits out
    Step(1.0f);
    EXPECT_EQ(Active(), "Game");
}

TEST_F(SceneLoading, RestartDuringALoadIsIgnoredAndKeyLRestartsWithJHarmlessWithoutAPlayer) {
    auto* controller = Make("Controller")->AddComponent<game::GameController>();
    Frame();
    ASSERT_TRUE(loader->TryLoadScene(1));
    controller->RestartGame(); // ignored: a load runs
    Frames(3);
    EXPECT_EQ(Active(), "Menu");

    // The first controller was made in the scene that the load has replaced, so a new one is made
    // in Menu to read the keys.
    auto* menuController = Make("Controller")->AddComponent<game::GameController>();
    (void)menuController;
    Frame();
    engine::ScriptedInput::Tap(engine::KeyCode::L);
    engine::ScriptedInput::Tap(engine::KeyCode::J); // no player: nothing to kill, no crash
    Frame();
    // Menu is active before and after a restart, so the scene name alone could not show that L
    // worked. The busy flag is therefore read after a single frame, while the load is still
    // running.
    EXPECT_TRUE(loader->IsLoading()) << "L restarted the scene";
    Frames(3);
    EXPECT_EQ(Active(), "Menu");
}

// The two checks for absence come before the one for presence, because a line once logged would
// still be found by the later searches.
TEST_F(SceneLoading, TheFirstFrameLineIsWrittenOnlyInTheGameScene) {
    Make("Controller")->AddComponent<game::GameController>();
    Frame();
    EXPECT_FALSE(engine::Log::Contains("Try to show ad"));
    ASSERT_TRUE(loader->TryLoadScene("Game"));
    Frames(3);
    engine::Application::SetEditor(true);
    // The flag is set before the controller's first frame runs, which is when the line would be
    // written.
    Make("Controller")->AddComponent<game::GameController>()->doNotShowAdInEditor = true;
    Frame();
    EXPECT_FALSE(engine::Log::Contains("Try to show ad")) << "not in the editor with the flag";
    engine::Application::SetEditor(false);
    // A new controller is needed since the line belongs to a controller's first frame, and the
    // earlier one has already had its own.
    Make("Controller")->AddComponent<game::GameController>()->doNotShowAdInEditor = true;
    Frame();
    EXPECT_TRUE(engine::Log::Contains("Try to show ad")) << "the flag counts only in the editor";
}

TEST_F(SceneLoading, ReloadReadsTheStoredMoneyAgainAndLoadsTheActiveScenePastTheLoader) {
    auto* walletObject = Make("Money");
    auto* money = walletObject->AddComponent<game::MoneyWallet>();
    money->saveKey = "money";
    Frame();
    money->Deposite(40);
    ASSERT_TRUE(loader->TryLoadScene(1)); // busy: the direct reload does not care
    Frames(3);
    // Emptying the store makes it differ from the balance that the wallet holds in memory, so the
    // default can show up below only if the reload reads the store again.
    engine::PlayerPrefs::DeleteAll();
    auto* functions = Make("Functions")->AddComponent<game::SceneLoadingFunctions>();
    functions->ReloadScene();
    Frames(2);
    EXPECT_EQ(Active(), "Menu");
    // The same wallet pointer is read after two scene loads, so this check relies on the wallet
    // outliving the scene it was made in.
    EXPECT_EQ(money->GetBalance(), money->defaultBalance) << "the cleared store's default";
}

TEST_F(SceneLoading, TheMenuCameraTurnsByItsRateInGameTime) {
    auto* camera = Make("Menu Camera")->AddComponent<game::MenuCamera>();
    camera->rotVector = {0.0f, 10.0f, 0.0f};
    // A frame of zero length lets the camera start without adding any turn to the sum below.
    Frame(0.0f);
    // Twelve frames of 0.25 s make 3 s, and at 10 degrees per second that gives the 30 degrees
    // expected.
    Frames(12, 0.25f);
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 30.0f, 0.3f);
    camera->Hide();
    EXPECT_FALSE(camera->gameObject()->activeSelf());
}

} // namespace

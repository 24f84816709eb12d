// View setups: the default applied alone at the first frame; a new setup's votes replace the
// previous one's and its notifications run once; suppressed transitions keep a de-applied
// notification quiet (except when going back); a reset never raises the left setup's; the exit
// input leaves only setups that allow it; the camera rig is re-hung under a setup's parent at
// unit world scale.
#include "game/player/PlayerController.h"
#include "game/player/PlayerRotationController.h"
#include "game/presentation/CustomViewSetup.h"
#include "game/presentation/ViewSetupController.h"
#include "game/presentation/ViewSetupExitInput.h"
#include "game/toolkit/AToggleableEnabled.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <memory>

namespace presentation_tests {
namespace {

using testing_support::CallLog;

// Setup and component listeners all write to one log, so a single joined string proves both which
// notifications ran and in what order. The tests compare that string and read votes back from the
// two toggles and the player controller.
class ViewSetups : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The setups hold raw pointers to these ids while the fixture owns them, so the ids must
        // outlive every use of a setup in the test.
        for (auto* id : {&defaultId, &turretId, &mapId}) *id = std::make_unique<game::ViewSetupID>();
        engine::BuildScope scope;
        engine::GameObject* player = Make("Player");
        movement = Make("Movement", player->transform())->AddComponent<game::AToggleableEnabled>();
        interaction = Make("Interaction", player->transform())->AddComponent<game::AToggleableEnabled>();
        controller = player->AddComponent<game::PlayerController>();
        // The component is switched off, yet the tests still read its look lock and the movement
        // toggle handed to it, so those votes have to work without it running.
        controller->SetEnabled(false);
        controller->movementToggle = movement;
        head = Make("Head", player->transform());
        rig = Make("Rig", head->transform());
        camera = player->AddComponent<game::PlayerRotationController>();
        camera->playerController = controller;
        camera->cameraRotationTransform = rig->transform();
        // Short enough that the 0.3 s step in the turret test outlasts the whole transition.
        camera->transitionsTime = 0.2f;
        views = Make("Views")->AddComponent<game::ViewSetupController>();
        views->playerController = controller;
        views->interactionSwitch = interaction;
        views->cameraController = camera;
        views->defaultSetup.viewSetupID = defaultId.get();
        Record(views->defaultSetup, "default");

        sights = Make("Sights");
        sights->transform()->SetPosition({5.0f, 2.0f, 0.0f});
        // A parent scale other than 1 is what makes the scale check meaningful: a rig hung here
        // with local scale 1 would end up at world scale 2.
        sights->transform()->SetLocalScale(glm::vec3(2.0f));
        turret = Make("Turret")->AddComponent<game::CustomViewSetup>();
        game::ViewSetup& s = turret->setup;
        s.viewSetupID = turretId.get();
        s.allowPlayerMovement = false;
        s.disableInteractions = true;
        s.changeParent = true;
        s.parent = sights->transform();
        s.localPosition = {0.0f, 0.1f, 0.0f};
        s.cameraLocked = true;
        Record(s, "turret");
        // OnApplied and onApplied are two separate events of the component that differ only in
        // case. Each gets its own log entry, so applying this setup writes three lines: one from
        // the setup and two from the component.
        turret->OnApplied.AddListener([this] { log.Add("custom.applied"); });
        turret->onApplied.AddListener([this] { log.Add("custom.onApplied"); });
        turret->OnDeApplied.AddListener([this] { log.Add("custom.deapplied"); });

        // Unlike the turret's, this setup belongs to no component, so it logs only its own two
        // notifications. It is also the one setup the fixture marks as free to be left manually.
        map.viewSetupID = mapId.get();
        map.canExitManually = true;
        map.cursorVisible = true;
        Record(map, "map");
    }
    // The name is captured by copy because the listeners run long after this call has returned.
    void Record(game::ViewSetup& setup, std::string name) {
        setup.OnApplied.AddListener([this, name] { log.Add(name + ".applied"); });
        setup.OnDeApplied.AddListener([this, name] { log.Add(name + ".deapplied"); });
    }

    std::unique_ptr<game::ViewSetupID> defaultId, turretId, mapId;
    game::AToggleableEnabled* movement = nullptr;
    game::AToggleableEnabled* interaction = nullptr;
    game::PlayerController* controller = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* sights = nullptr;
    game::PlayerRotationController* camera = nullptr;
    game::ViewSetupController* views = nullptr;
    game::CustomViewSetup* turret = nullptr;
    game::ViewSetup map;
    CallLog log;
};

// Nothing is applied by hand here: the first frame alone must bring in the default. The default
// counts as an entry, so the history starts at 1 and not at 0.
TEST_F(ViewSetups, TheDefaultIsAppliedAloneAtTheFirstFrameAndChangesNothing) {
    Frame();
    EXPECT_EQ(log.Joined(), "default.applied");
    EXPECT_EQ(views->HistoryCount(), 1);
    EXPECT_EQ(views->CurrentSetup(), &views->defaultSetup);
    EXPECT_TRUE(movement->IsEnabled());
    EXPECT_TRUE(interaction->IsEnabled());
    EXPECT_FALSE(controller->IsLookLocked());
    EXPECT_EQ(rig->transform()->parent(), head->transform()) << "neither parent nor turn asked for";
}

TEST_F(ViewSetups, ATurretsSetupReplacesTheDefaultsVotesAndAResetGivesThemBackQuietly) {
    Frame();
    log.Clear();
    turret->ApplySetup();
    // The old setup is told before the new one, and a setup's own listeners run before those of
    // the component that holds it.
    EXPECT_EQ(log.Joined(), "default.deapplied turret.applied custom.applied custom.onApplied");
    EXPECT_TRUE(movement->IsDisabled());
    EXPECT_TRUE(interaction->IsDisabled());
    EXPECT_TRUE(controller->IsLookLocked());
    EXPECT_EQ(rig->transform()->parent(), sights->transform());
    // Under the parent scaled 2, the rig needs a local scale of 0.5 for this to come out as 1.
    EXPECT_NEAR(rig->transform()->lossyScale().x, 1.0f, 1e-5f) << "unit scale under a parent scaled 2";
    Step(0.3f);
    EXPECT_NEAR(rig->transform()->localPosition().y, 0.1f, 1e-4f) << "eased to its place";

    log.Clear();
    // Unlike going back, a reset says nothing for the setup being left. Its votes must still be
    // withdrawn, which is why the toggles and the look lock are checked again below.
    turret->ResetSetup();
    EXPECT_EQ(log.Joined(), "default.applied") << "neither the setup's nor the component's de-applied";
    EXPECT_EQ(views->HistoryCount(), 1);
    EXPECT_TRUE(movement->IsEnabled());
    EXPECT_TRUE(interaction->IsEnabled());
    EXPECT_FALSE(controller->IsLookLocked());
}

TEST_F(ViewSetups, AListedTransitionKeepsTheLeftSetupQuietButGoingBackDoesNot) {
    // Each pair reads as from, then to. The first silences the default's de-applied notification
    // when the turret takes over; the second has a null "from", which must not act as a wildcard
    // for changes to the map.
    views->doNotCallOnDeApplyTransitions = {{defaultId.get(), turretId.get()}, {nullptr, mapId.get()}};
    Frame();
    log.Clear();
    turret->ApplySetup();
    EXPECT_EQ(log.Joined(), "turret.applied custom.applied custom.onApplied");
    log.Clear();
    // (turret, map) is not listed; the entry with no "from" never matches.
    views->ApplyNewSetup(map);
    EXPECT_EQ(log.Joined(), "turret.deapplied custom.deapplied map.applied");
    log.Clear();
    // This succeeds because the map allows manual exit. The history holds default, turret and map,
    // so one step back reapplies the turret with its full set of notifications and leaves 2
    // entries.
    views->TryExitCurrentSetup();
    EXPECT_EQ(log.Joined(), "map.deapplied turret.applied custom.applied custom.onApplied");
    EXPECT_EQ(views->HistoryCount(), 2);
}

TEST_F(ViewSetups, TheExitInputLeavesOnlyASetupThatAllowsItAndBackPastTheLastIsEmpty) {
    AddConfigured<game::ViewSetupExitInput>(Make("Exit"), [this](game::ViewSetupExitInput& exit) {
        exit.viewSetupController = views;
        exit.exitKey = engine::KeyCode::Escape;
    });
    // The key is held for one frame and released for another, so every call gives a fresh press.
    // Without the release frame, a second call would find the key still down.
    auto press = [this] {
        engine::Input::SetKeyHeld(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::SetKeyHeld(engine::KeyCode::Escape, false);
        Frame();
    };
    // The default has to be in the history before the turret is applied, hence the frame first.
    Frame();
    turret->ApplySetup();
    log.Clear();
    press();
    EXPECT_EQ(log.Joined(), "") << "the turret's setup cannot be left by the exit key";
    EXPECT_EQ(views->CurrentSetup(), &turret->setup);

    // The reset drops the turret, so the map is applied directly on top of the default and one
    // exit leads back to it.
    views->ResetSetup();
    views->ApplyNewSetup(map);
    log.Clear();
    press();
    EXPECT_EQ(log.Joined(), "map.deapplied default.applied");
    EXPECT_EQ(views->CurrentSetup(), &views->defaultSetup);

    // A default that may be left: going back from it leaves the history empty, and a later exit
    // does nothing.
    views->defaultSetup.canExitManually = true;
    // Only the default is left in the history now. Leaving it removes that last entry, yet the
    // default is applied again, so it is de-applied and applied in one press while the count falls
    // to 0.
    log.Clear();
    press();
    EXPECT_EQ(log.Joined(), "default.deapplied default.applied");
    EXPECT_EQ(views->HistoryCount(), 0);
    log.Clear();
    // With the history empty there is nothing to leave, so even a setup that allows exit stays
    // silent.
    press();
    EXPECT_EQ(log.Joined(), "");
}

TEST_F(ViewSetups, ADebuggedSetupLogsItsNotificationsByName) {
    map.viewSetupEditorData.name = "Map";
    map.viewSetupEditorData.debugEnabled = true;
    Frame();
    views->ApplyNewSetup(map);
    // Going back is used because it raises the de-applied notification; a reset would leave the
    // second message unwritten.
    views->GoToPreviousSetup();
    bool applied = false, left = false;
    // The flags accumulate over all entries, so unrelated log lines before, between or after the
    // two messages do not matter.
    for (auto& e : engine::Log::Entries()) {
        applied = applied || e.message == "On Applied Map";
        left = left || e.message == "On DeApplied Map";
    }
    EXPECT_TRUE(applied);
    EXPECT_TRUE(left);
}

} // namespace
} // namespace presentation_tests

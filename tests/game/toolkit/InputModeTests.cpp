/*
 * Drives the input-mode components with scripted key presses and checks what comes out: the mode
 * GameInputManager reports, the cursor state held by Input, and the objects a toggle shows or
 * hides. Most tests build the input object with MakeInputObject, run one frame, and then press
 * keys. Mode, cursor and log are read through static calls, so the tests depend on the fixture to
 * begin in touch mode with clean state. Cursor results come from votes: each client adds its own,
 * and the tests follow how votes are cast, outweighed and withdrawn.
 */
#include "game/toolkit/CursorChanger.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/toolkit/InputModesGlobalBehaviour.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameInputManager.h"
#include "game/toolkit/ToggleIf_PcInput.h"
#include "tests/game/toolkit/GameFixture.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

using namespace game;
using engine::CursorLockMode;
using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

namespace {

// Holds pointers to the components built last. A test that builds two input objects has to save
// the first pointers before the second call overwrites them.
class InputModeTest : public game_tests::GameFixture {
protected:
    // The boot scene's layout: one object with the manager, both cursor switches and the
    // per-mode behaviour (desktop: locked and hidden; touch: free and visible).
    engine::GameObject* MakeInputObject() {
        auto* go = Make("Input");
        // Stays open until the function returns, so the keys, the references to the switches and
        // the per-mode flags are all set before the creation steps run.
        engine::BuildScope scope;
        manager = go->AddComponent<GameInputManager>();
        manager->EnablePcModeKey = KeyCode::F1;
        manager->EnableMobileModeKey = KeyCode::F2;
        locked = go->AddComponent<CursorLocked>();
        visible = go->AddComponent<CursorVisible>();
        auto* modes = go->AddComponent<InputModesGlobalBehaviour>();
        modes->cursorLocked = locked;
        modes->cursorVisible = visible;
        modes->pcCursorLocked = true;
        modes->pcCursorVisible = false;
        modes->mobileCursorLocked = false;
        modes->mobileCursorVisible = true;
        return go;
    }
    // Queues the tap first and then runs one frame, because the key is read during the frame. A
    // check placed right after Press sees the new mode and cursor.
    void Press(KeyCode key) {
        ScriptedInput::Tap(key);
        Frame();
    }
    // Both halves must hold. CursorCaptured asks for the opposite of both, so a mixed state, such
    // as locked but visible, fails either helper.
    bool CursorFree() const {
        return Input::cursorLockState() == CursorLockMode::None && Input::cursorVisible();
    }
    bool CursorCaptured() const {
        return Input::cursorLockState() == CursorLockMode::Locked && !Input::cursorVisible();
    }

    // Null until MakeInputObject runs.
    GameInputManager* manager = nullptr;
    CursorLocked* locked = nullptr;
    CursorVisible* visible = nullptr;
};

TEST_F(InputModeTest, WithoutAManagerBuildsAreTouchAndTheEditorIsDesktop) {
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    // The answer is worked out at each call: changing the editor flag changes it with no frame in
    // between.
    engine::Application::SetEditor(true);
    EXPECT_TRUE(GameInputManager::IsPcInput());
}

// The event may fire on real changes only, so over the presses F2, F1, F1, F2 the count must read
// 0, 1, 1, 2.
TEST_F(InputModeTest, OnlyTheKeyLeavingTheCurrentModeIsWatched) {
    MakeInputObject();
    int notified = 0;
    GameInputManager::OnInputUpdatedEvent.AddListener([&] { ++notified; });
    Frame();

    Press(KeyCode::F2); // already touch
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    EXPECT_EQ(notified, 0);

    Press(KeyCode::F1);
    EXPECT_TRUE(GameInputManager::IsPcInput());
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(engine::Log::Contains("PC Input Detected"));

    // The message from the first F1 would still satisfy the search, so the log is emptied before
    // checking that the second F1 writes nothing.
    engine::Log::Clear();
    Press(KeyCode::F1); // already desktop
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(engine::Log::Contains("PC Input Detected"));

    Press(KeyCode::F2);
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(engine::Log::Contains("Returned to mobile input!"));
}

// Two values are in play in the editor: the flag that the keys flip, and UseMobileInputInEditor,
// which decides the reported mode as long as TreatEditorAsBuild is off.
TEST_F(InputModeTest, EditorModeSettingOverridesTheKeysUnlessTreatedAsBuild) {
    engine::Application::SetEditor(true);
    MakeInputObject();
    manager->UseMobileInputInEditor = true;
    int notified = 0;
    GameInputManager::OnInputUpdatedEvent.AddListener([&] { ++notified; });
    Frame();
    Press(KeyCode::F1);
    EXPECT_TRUE(engine::Log::Contains("PC Input Detected"));
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(GameInputManager::IsPcInput()) << "the stored flag flipped, the mode did not";

    // F1 has already flipped the stored flag, so this setting brings it to light at once, without
    // another key or frame.
    manager->TreatEditorAsBuild = true;
    EXPECT_TRUE(GameInputManager::IsPcInput());
}

TEST_F(InputModeTest, GetAxisRawReadsTheSourceOfTheCurrentMode) {
    MakeInputObject();
    Frame();
    // Both sources carry a value at the same time, 0.25 from touch and -1 from the A key, so the
    // result tells which of them was read.
    engine::TouchControls::SetAxis("Horizontal", 0.25f);
    ScriptedInput::Press(KeyCode::A);
    ScriptedInput::MoveMouse(30.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(GameInputManager::GetAxisRaw("Horizontal"), 0.25f);

    ScriptedInput::Tap(KeyCode::F1);
    // A is still held, but the mouse has to move again: the expected 30 units, not 60, show that
    // the earlier movement is not carried over.
    ScriptedInput::MoveMouse(30.0f, 0.0f);
    Frame();
    ASSERT_TRUE(GameInputManager::IsPcInput());
    EXPECT_FLOAT_EQ(GameInputManager::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(GameInputManager::GetAxisRaw("Mouse X"), 30.0f * Input::kMouseAxisScale);
}

TEST_F(InputModeTest, LaterCopiesRemoveOnlyTheirOwnComponent) {
    auto* first = MakeInputObject();
    // Saved here because the second MakeInputObject call replaces the fixture's pointers.
    GameInputManager* firstManager = manager;
    CursorLocked* firstLocked = locked;
    auto* second = MakeInputObject();
    // Done before the frame, while the duplicate still has its manager. P is known to that copy
    // alone, so if the wrong manager survived, P would switch the mode below and F1 would not.
    second->GetComponent<GameInputManager>()->EnablePcModeKey = KeyCode::P;
    Frame();

    EXPECT_EQ(GameInputManager::Instance(), firstManager);
    EXPECT_EQ(CursorLocked::Instance(), firstLocked);
    EXPECT_EQ(second->GetComponent<GameInputManager>(), nullptr);
    EXPECT_EQ(second->GetComponent<CursorLocked>(), nullptr);
    EXPECT_EQ(second->GetComponent<CursorVisible>(), nullptr);
    EXPECT_EQ(second->GetComponent<InputModesGlobalBehaviour>(), nullptr);
    EXPECT_FALSE(second->IsDestroyRequested()) << "the duplicate's object stays";

    Press(KeyCode::P);
    EXPECT_TRUE(GameInputManager::IsMobileInput()) << "the first copy's keys stay in force";
    Press(KeyCode::F1);
    EXPECT_TRUE(GameInputManager::IsPcInput());
    EXPECT_TRUE(CursorCaptured()) << "the duplicate switches' own start-up did not override the cursor";
    (void)first;
}

TEST_F(InputModeTest, CursorFollowsTheModeUnlessAnotherClientOverrides) {
    MakeInputObject();
    Frame();
    EXPECT_TRUE(CursorFree());

    Press(KeyCode::F1);
    EXPECT_TRUE(CursorCaptured());

    // The player at death: any free vote unlocks, any show vote shows.
    auto* player = Make("Player");
    // Votes are kept per client, here the player object, so they can be withdrawn later without
    // touching those of the switches.
    locked->SetEnabled(false, player);
    visible->SetEnabled(true, player);
    EXPECT_TRUE(CursorFree());
    // The round trip makes the switches vote again for both modes. If a mode change cleared
    // everyone's votes, the cursor would end up captured here.
    Press(KeyCode::F2);
    Press(KeyCode::F1);
    EXPECT_TRUE(CursorFree()) << "mode changes re-vote only the switches' own votes";
    locked->DiscardClientRequests(player);
    visible->DiscardClientRequests(player);
    EXPECT_TRUE(CursorCaptured());
}

TEST_F(InputModeTest, UnlockedModeComesFromTheSwitch) {
    MakeInputObject();
    // Set before the first frame, so touch mode unlocks to Confined instead of the None that
    // CursorFree expects in the other tests.
    locked->modeWhenUnLocked = CursorLockMode::Confined;
    Frame();
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::Confined);
    locked->SetLocked(true); // withdraws the switch's own free vote (touch mode cast it)
    EXPECT_EQ(Input::cursorLockState(), CursorLockMode::Locked);
}

TEST_F(InputModeTest, CursorChangerHoldsItsVotesUntilDestroyed) {
    MakeInputObject();
    Frame();
    Press(KeyCode::F1);
    ASSERT_TRUE(CursorCaptured());

    auto* changer = AddConfigured<CursorChanger>(Make("Menu"), [](CursorChanger& c) {
        c.isLockedState = false;
        c.visibleState = true;
    });
    Frame();
    EXPECT_TRUE(CursorFree());

    // Nothing in this test calls DiscardClientRequests, so a captured cursor after the frame shows
    // that the changer's votes went away with it.
    engine::Object::Destroy(changer->gameObject());
    Frame();
    EXPECT_TRUE(CursorCaptured());
}

TEST_F(InputModeTest, PcInputToggleFollowsTheModeOnlyWhileEnabled) {
    MakeInputObject();
    auto* pcOnly = Make("Keyboard hints");
    auto* touchOnly = Make("Touch buttons");
    auto* toggle = AddConfigured<ToggleIf_PcInput>(Make("Toggle"), [&](ToggleIf_PcInput& t) {
        // The null entry stands for a gap in the list: pcOnly beside it must still be switched.
        t.toggleOn = {pcOnly, nullptr};
        t.toggleOff = {touchOnly};
    });
    Frame();
    EXPECT_FALSE(pcOnly->activeSelf());
    EXPECT_TRUE(touchOnly->activeSelf());

    static_cast<engine::Component*>(toggle)->SetEnabled(false);
    Press(KeyCode::F1);
    EXPECT_FALSE(pcOnly->activeSelf()) << "disabled: not updated";
    // The mode changed while the toggle was off, so enabling it has to catch up from the current
    // mode and cannot wait for the next event.
    static_cast<engine::Component*>(toggle)->SetEnabled(true);
    EXPECT_TRUE(pcOnly->activeSelf()) << "updated at once when enabled again";
    EXPECT_FALSE(touchOnly->activeSelf());

    // Touch mode with reversal expects the same picture as desktop mode without it: pcOnly shown,
    // touchOnly hidden.
    toggle->reverseToggles = true;
    Press(KeyCode::F2);
    EXPECT_TRUE(pcOnly->activeSelf()) << "reversed: toggleOn shows in touch mode";
    EXPECT_FALSE(touchOnly->activeSelf());
}

// Uses the real Boot scene, so the keys are read from its manager and not assumed to be F1 and F2.
TEST_F(InputModeTest, BootSceneHoldsTheAppLifetimeInputObject) {
    content::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Boot"));
    // Hides the fixture's member of the same name, which stays null here because MakeInputObject
    // is not called.
    auto* manager = GameInputManager::Instance();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* go = manager->gameObject();
    EXPECT_EQ(CursorLocked::Instance()->gameObject(), go);
    EXPECT_EQ(CursorVisible::Instance()->gameObject(), go);
    EXPECT_EQ(InputModesGlobalBehaviour::Instance()->gameObject(), go);
    EXPECT_NE(manager->EnablePcModeKey, KeyCode::None);
    EXPECT_NE(manager->EnableMobileModeKey, KeyCode::None);
    EXPECT_NE(manager->EnablePcModeKey, manager->EnableMobileModeKey);
    EXPECT_FALSE(CheatingManger::CheatingEnabled());

    Frame();
    EXPECT_TRUE(CursorFree());
    ScriptedInput::Tap(manager->EnablePcModeKey);
    Frame();
    EXPECT_TRUE(CursorCaptured());

    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    Frame();
    // Compares the pointer with the one from Boot, since a non-null check alone would also accept
    // a new manager made during the load.
    EXPECT_EQ(GameInputManager::Instance(), manager) << "kept across scene loads";
    EXPECT_TRUE(GameInputManager::IsPcInput()) << "the chosen mode survives the load";
    EXPECT_TRUE(CursorCaptured());
}

} // namespace

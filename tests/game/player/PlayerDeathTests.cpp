// Death and respawn of the game's player template, and the cursor after death and after a
// restart.
#include "game/presentation/CameraModeManager.h"
#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/toolkit/InputModesGlobalBehaviour.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/player/Player.h"
#include "tests/game/player/PlayerFixture.h"
#include "game/presentation/UIManager.h"
#include "content/Content.h"
#include "content/PlayerTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace player_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;

// Kills the player built from the game's template and checks what stops, what appears on screen
// and who owns the cursor, first at death and then after a respawn or a scene reload. Two tests
// place the player on a bare ground; the restart test loads the game scene and uses the player
// found there. Cursor checks need the cursor objects made and desktop mode switched on first, as
// locking and hiding are expected in that mode. Time is stepped around the one-second wait before
// the game over.
class Death : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        content::RegisterAll();
    }

    // The app-lifetime input mode and cursor switches, in desktop mode: locked and hidden
    // unless someone votes otherwise.
    void MakeDesktopCursor() {
        auto* go = Make("Input Mode And Cursor");
        engine::BuildScope scope;
        testing_support::AddInputModeManager(go);
        auto* locked = go->AddComponent<game::CursorLocked>();
        auto* visible = go->AddComponent<game::CursorVisible>();
        auto* modes = go->AddComponent<game::InputModesGlobalBehaviour>();
        modes->cursorLocked = locked;
        modes->cursorVisible = visible;
    }

    // A fatal assertion ends only this helper and not the test that called it, which is why
    // callers go on to assert the cursor state themselves.
    void SwitchToDesktop() { ASSERT_TRUE(testing_support::PressDesktopModeKey()); }

    // The game over panel starts inactive and the other two active, so each of the three has to
    // change for the death checks to pass.
    void MakeUi() {
        auto* ui = Make("UI")->AddComponent<game::UIManager>();
        gamePanel = Make("Game Panel", ui->transform())->AddComponent<game::GamePanel>();
        gameOverPanel = Make("Game Over Panel", ui->transform())->AddComponent<game::GameOverPanel>();
        gameOverPanel->gameObject()->SetActive(false);
        touchButtons = Make("Touch Buttons", ui->transform())->AddComponent<game::MobileControl>();
        ui->GamePanel = gamePanel;
        ui->GameOverPanel = gameOverPanel;
        ui->MobileControl = touchButtons;
    }

    // The camera is made and tagged before the template is placed, since the placing call takes it
    // as an argument. The foot starts 5 cm above a ground whose top is at zero.
    game::Player* MakePlayer() {
        auto* camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        return content::PlacePlayer(camera, {0.0f, 0.05f, 0.0f}, 0.0f);
    }

    // Not the opposite of the next helper: a cursor that is locked but visible fails both. Tests
    // therefore ask for the state they expect and don't negate the other one.
    static bool CursorFreeAndVisible() {
        return engine::Input::cursorLockState() != engine::CursorLockMode::Locked &&
               engine::Input::cursorVisible();
    }
    static bool CursorLockedAndHidden() {
        return engine::Input::cursorLockState() == engine::CursorLockMode::Locked &&
               !engine::Input::cursorVisible();
    }

    // Lists the flags by hand, so a flag added to the controller has to be added here too or the
    // death checks will pass over it.
    static bool AnyFlag(const game::PlayerController& c) {
        return c.IsShovelButtonPressed || c.IsShovelButtonHold || c.IsStoreButtonPressed ||
               c.IsWithdrawButtonPressed || c.IsTakeButtonPressed || c.IsBuyButtonPressed ||
               c.IsReloadButtonPressed || c.IsRevolverButtonHold || c.IsWeldButtonPressed ||
               c.IsDropButtonPressed || c.IsHealingButtonHold;
    }

    game::GamePanel* gamePanel = nullptr;
    game::GameOverPanel* gameOverPanel = nullptr;
    game::MobileControl* touchButtons = nullptr;
};

TEST_F(Death, ControlsStopAtOnceTheGameOverFollowsOneSecondLaterAndRespawnRestoresAll) {
    MakeDesktopCursor();
    MakeUi();
    MakeGround();
    game::Player* player = MakePlayer();
    game::PlayerController* controller = player->PlayerController.Get();
    SwitchToDesktop();
    Step(0.5f);
    ASSERT_TRUE(CursorLockedAndHidden());

    // A held heal and a reload pressed in the last sampled frame before death.
    ScriptedInput::SetMouseButton(0, true);
    // The mouse button stays down for the rest of the test, while the tap covers a flag that lasts
    // one frame. Together they show that both sorts are cleared by death.
    ScriptedInput::Tap(KeyCode::R);
    Frame();
    ASSERT_TRUE(controller->IsHealingButtonHold && controller->IsReloadButtonPressed);

    // The hit goes through the health container, so the whole chain from lost health to stopped
    // controls is under test. No frame runs before the next checks, which means all of it has to
    // happen inside this call.
    player->PlayerHealth->HealthContainer->TakeDamage(1000.0f);

    // At once.
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(AnyFlag(*controller)) << "no held or pressed action outlives the player";
    EXPECT_TRUE(controller->rb->isKinematic());
    EXPECT_FALSE(controller->capsuleCollider->enabled());
    EXPECT_TRUE(player->CameraModeManager->IsDisabled());
    EXPECT_TRUE(player->InteractionPossibilityProvider->GetInteractionSwitch()->IsDisabled());

    Frame();
    EXPECT_FALSE(AnyFlag(*controller)) << "a dead player samples nothing";
    // With the frame before it this stays just under one second after death; the 0.15 s step
    // further down crosses it.
    Step(0.9f);
    EXPECT_FALSE(gameOverPanel->gameObject()->activeSelf());
    EXPECT_TRUE(CursorLockedAndHidden());

    Step(0.15f);
    EXPECT_TRUE(gameOverPanel->gameObject()->activeSelf());
    EXPECT_FALSE(gamePanel->gameObject()->activeSelf());
    EXPECT_FALSE(touchButtons->gameObject()->activeSelf());
    EXPECT_TRUE(CursorFreeAndVisible());

    int respawns = 0;
    player->PlayerHealth->OnRespawnEvent.AddListener([&] { ++respawns; });
    // As with death, everything is read straight after the call, the cursor included, with no
    // frame in between.
    player->Respawn();
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(controller->rb->isKinematic());
    EXPECT_TRUE(controller->capsuleCollider->enabled());
    EXPECT_FLOAT_EQ(player->PlayerHealth->HealthContainer->HealthLeft(), 100.0f);
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(player->animator->GetTrigger("idle"));
    EXPECT_TRUE(player->CameraModeManager->IsEnabled());
    EXPECT_TRUE(player->InteractionPossibilityProvider->GetInteractionSwitch()->IsEnabled());
    EXPECT_TRUE(CursorLockedAndHidden());

    Frame();
    // The mouse button was never released, so a single sampled frame is enough to bring the hold
    // flag back.
    EXPECT_TRUE(controller->IsHealingButtonHold) << "sampling resumes";
}

TEST_F(Death, TheDieAnimationPlaysOnlyInACameraModeThatAsksForIt) {
    MakeGround();
    game::Player* player = MakePlayer();
    Frame();
    game::CameraModeManager* modes = player->CameraModeManager.Get();
    ASSERT_FALSE(modes->ActiveConfig()->UseLegacyDeathAnimation);

    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "view from behind" : "first person");
        // The first pass ended in a death, so the player is brought back before the camera mode is
        // switched for the second.
        if (legacy) {
            player->Respawn();
            modes->ToggleCameraMode(modes->availableConfigs[1].Get());
            ASSERT_TRUE(modes->ActiveConfig()->UseLegacyDeathAnimation);
        }
        // Gives both triggers a known state. Without the die animation they must stay as set here,
        // idle on and die off; with it they must have swapped.
        player->animator->SetTrigger("idle");
        player->animator->ResetTrigger("die");
        player->HandleDeath();
        EXPECT_EQ(player->animator->GetTrigger("die"), legacy);
        EXPECT_EQ(player->animator->GetTrigger("idle"), !legacy);
    }
}

TEST_F(Death, ARestartAfterDeathLocksAndHidesTheCursorAgain) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    MakeDesktopCursor();
    SwitchToDesktop();
    Step(0.5f);
    ASSERT_TRUE(CursorLockedAndHidden());

    game::Player* first = game::Player::Instance();
    ASSERT_NE(first, nullptr);
    // The id is copied while the first player exists, because after the reload only the number may
    // be used for the comparison.
    const auto firstId = first->GetInstanceID();
    first->HandleDeath();
    Step(1.1f);
    ASSERT_TRUE(CursorFreeAndVisible());

    // Unlike the immediate load at the top, this one is given two frames to take effect before the
    // new player is looked up.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
    Frames(2);
    game::Player* second = game::Player::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_TRUE(CursorLockedAndHidden()) << "the dead player's votes left with it";
}

} // namespace
} // namespace player_tests

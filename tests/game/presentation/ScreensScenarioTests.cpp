// The game scene's screens, headless: the touch set laid out on screens of three shapes, its
// groups across sitting, leaving, death and continue, and the health bar and game-over panel
// following the player's damage and death.
#include "game/interaction/InteractionInputButton.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Seat.h"
#include "game/player/HealthContainer.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/Toolbar.h"
#include "game/presentation/UIManager.h"
#include "game/toolkit/GameInputManager.h"
#include "tests/support/GameScenario.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchWidgets.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace presentation_tests {
namespace {

using engine::ScriptedInput;

class Screens : public testing_support::GameScenario<testing_support::SceneFixture> {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        ui = game::UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        touch = game::MobileControl::Instane();
        ASSERT_NE(touch, nullptr);
        ASSERT_EQ(ui->MobileControl.Get(), touch);
        ASSERT_NE(ui->GamePanel.Get(), nullptr);
        ASSERT_NE(ui->GameOverPanel.Get(), nullptr);
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        GameScenario::TearDown();
    }

    static bool Shown(const engine::Ref<game::UIElement>& e) { return e->gameObject()->activeSelf(); }
    // Drawn now: active in the hierarchy.
    static bool Visible(const engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

    game::UIManager* ui = nullptr;
    game::MobileControl* touch = nullptr;
};

// ---- Layout ----

struct Placed {
    std::string name;
    engine::Rect rect;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Inside(const engine::Rect& r, float width, float height) {
    return r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= width && r.yMax() <= height;
}

// The buttons of one group of the touch set (every one, shown now or not), the interact button
// that shows with both groups, and the tool bar's room for four tools.
std::vector<Placed> ButtonsThatCanShowWith(engine::GameObject* group) {
    std::vector<Placed> placed;
    for (engine::TouchButton* b : group->GetComponentsInChildren<engine::TouchButton>(true))
        placed.push_back({b->buttonName, engine::RectTransform::Of(b->gameObject())->GetScreenRect()});
    for (game::InteractionInputButton* b : engine::FindObjectsOfType<game::InteractionInputButton>(true))
        placed.push_back({"Interact", engine::RectTransform::Of(b->gameObject())->GetScreenRect()});
    if (game::Toolbar* bar = game::UIManager::Instance()->GamePanel->Toolbar.Get())
        placed.push_back({"Tool Bar", engine::RectTransform::Of(bar->gameObject())->GetScreenRect()});
    return placed;
}

TEST_F(Screens, OnScreensOfThreeShapesEveryButtonIsInsideAndNoTwoThatCanShowTogetherOverlap) {
    // Buttons that share one place because only one of them applies at a time.
    const std::set<std::set<std::string>> sharing = {{"Grab", "Release"}};
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1024, 768},
                                 std::pair{2560, 1080}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        engine::Canvas::ForceUpdateCanvases();
        const float w = static_cast<float>(width), h = static_cast<float>(height);

        for (auto* group : {touch->PlayerViewOnlyUi->gameObject(), touch->TurretViewOnlyUi->gameObject()}) {
            std::vector<Placed> buttons = ButtonsThatCanShowWith(group);
            ASSERT_GE(buttons.size(), 3u);
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_TRUE(Inside(buttons[i].rect, w, h)) << group->name << ": " << buttons[i].name;
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    if (sharing.count({buttons[i].name, buttons[j].name})) continue;
                    EXPECT_FALSE(Overlap(buttons[i].rect, buttons[j].rect))
                        << group->name << ": " << buttons[i].name << " and " << buttons[j].name;
                }
            }
        }
        // Every piece of the set (stick and pads too) and of the panels stays on the screen.
        for (engine::GameObject* root : {touch->gameObject(), ui->GamePanel->gameObject(),
                                         ui->GameOverPanel->gameObject(), ui->AdsWarningPanel->gameObject()})
            for (engine::RectTransform* piece : root->GetComponentsInChildren<engine::RectTransform>(true))
                EXPECT_TRUE(Inside(piece->GetScreenRect(), w + 0.5f, h + 0.5f))
                    << root->name << ": " << piece->gameObject()->name;
    }
}

TEST_F(Screens, TheTouchSetHasItsFourteenButtonsAndTwoGroupsEachPressingItsName) {
    const std::vector<std::pair<const engine::Ref<game::UIElement>*, const char*>> buttons = {
        {&touch->GrabBtn, "Grab"},         {&touch->ReleaseBtn, "Release"},
        {&touch->LeaveTrainBtn, "Leave"},  {&touch->SprintBtn, "Sprint"},
        {&touch->JumpBtn, "Jump"},         {&touch->TakeBtn, "Take"},
        {&touch->BuyBtn, "Buy"},           {&touch->ReloadAmmoBtn, "Reload"},
        {&touch->WeldBtn, "Weld"},         {&touch->StoreBtn, "Store"},
        {&touch->WithdrawBtn, "Withdraw"}, {&touch->ShovelBtn, "Shovel"},
        {&touch->RevolverBtn, "Revolver"}, {&touch->BandageBtn, "Healing"},
    };
    for (auto [field, name] : buttons) {
        ASSERT_TRUE(*field) << name;
        // The weld button sits inside the weld prompt, beside the desktop's key text.
        auto* pressed = (*field)->GetComponentInChildren<engine::TouchButton>(true);
        ASSERT_NE(pressed, nullptr) << name;
        EXPECT_EQ(pressed->buttonName, name);
    }
    ASSERT_TRUE(touch->PlayerViewOnlyUi);
    ASSERT_TRUE(touch->TurretViewOnlyUi);
    EXPECT_TRUE(Shown(touch->PlayerViewOnlyUi));
    EXPECT_FALSE(Shown(touch->TurretViewOnlyUi));
    // What the scene starts with: walking, the hands' tools and reload up; the rest waits for
    // the game to show it.
    for (auto* shown : {&touch->SprintBtn, &touch->JumpBtn, &touch->ReloadAmmoBtn, &touch->ShovelBtn,
                        &touch->RevolverBtn, &touch->BandageBtn})
        EXPECT_TRUE(Shown(*shown)) << (*shown)->gameObject()->name;
    for (auto* hidden : {&touch->GrabBtn, &touch->ReleaseBtn, &touch->LeaveTrainBtn, &touch->TakeBtn,
                         &touch->BuyBtn, &touch->StoreBtn, &touch->WithdrawBtn, &touch->WeldBtn})
        EXPECT_FALSE(Shown(*hidden)) << (*hidden)->gameObject()->name;
}

TEST_F(Screens, InTouchModeAFingerOnAShownButtonPressesItsNameAndAHiddenOneTakesNothing) {
    game::GameInputManager* modes = game::GameInputManager::Instance();
    ASSERT_NE(modes, nullptr);
    modes->EnableMobileModeKey = engine::KeyCode::F2; // as the boot scene sets it
    testing_support::Key(modes->EnableMobileModeKey);
    Frames(2);
    ASSERT_TRUE(engine::TouchWidget::touchMode());
    engine::Canvas::ForceUpdateCanvases();

    // The mouse's left button is the finger on a desktop; the press and the release get two
    // frames each to reach the touch-controls layer.
    auto press = [&](const engine::Ref<game::UIElement>& button, const char* name) {
        const engine::Rect r = engine::RectTransform::Of(button->gameObject())->GetScreenRect();
        ScriptedInput::SetMousePosition(r.center().x, r.center().y);
        ScriptedInput::SetMouseButton(0, true);
        Frames(2);
        const bool held = engine::TouchControls::GetButton(name);
        ScriptedInput::SetMouseButton(0, false);
        Frames(2);
        EXPECT_FALSE(engine::TouchControls::GetButton(name)) << name << " let go";
        return held;
    };
    EXPECT_TRUE(press(touch->JumpBtn, "Jump"));
    EXPECT_TRUE(press(touch->ReloadAmmoBtn, "Reload"));
    EXPECT_TRUE(press(touch->BandageBtn, "Healing"));
    EXPECT_FALSE(press(touch->GrabBtn, "Grab")) << "hidden until something can be grabbed";
    touch->GrabBtn->Show();
    EXPECT_TRUE(press(touch->GrabBtn, "Grab"));
}

// ---- Groups across the run ----

TEST_F(Screens, SittingShowsLeaveAndHidesRunAndJumpAndDeathHidesTheSetUntilContinue) {
    game::Locomotive* train = game::Locomotive::Instance();
    ASSERT_NE(train, nullptr);
    game::Seat* seat = train->seat.Get();
    ASSERT_NE(seat, nullptr);

    seat->OnTriggerEnter(player->GetComponent<engine::Collider>());
    Frames(2);
    ASSERT_TRUE(train->PlayerCanControl());
    EXPECT_TRUE(Shown(touch->LeaveTrainBtn));
    EXPECT_FALSE(Shown(touch->SprintBtn));
    EXPECT_FALSE(Shown(touch->JumpBtn));

    train->StopControl();
    Frames(2);
    EXPECT_FALSE(Shown(touch->LeaveTrainBtn));
    EXPECT_TRUE(Shown(touch->SprintBtn));
    EXPECT_TRUE(Shown(touch->JumpBtn));

    // Death: a second later the whole set goes with the game panel.
    player->HandleDeath();
    Step(0.9f);
    EXPECT_TRUE(Visible(touch));
    Step(0.2f);
    EXPECT_FALSE(Visible(touch));
    EXPECT_FALSE(Visible(ui->GamePanel.Get()));
    EXPECT_TRUE(Visible(ui->GameOverPanel.Get()));

    // Continue, as when its advertisement has counted: the set comes back as it was left.
    ui->GameOverPanel->OnShownCounted();
    Frame();
    EXPECT_TRUE(Visible(touch));
    EXPECT_TRUE(Visible(ui->GamePanel.Get()));
    EXPECT_FALSE(Visible(ui->GameOverPanel.Get()));
    EXPECT_TRUE(Visible(touch->SprintBtn.Get()));
    EXPECT_TRUE(Visible(touch->JumpBtn.Get()));
    EXPECT_FALSE(Visible(touch->LeaveTrainBtn.Get()));
}

// ---- Damage and death ----

TEST_F(Screens, TheHealthBarFollowsDamageAndTheGameOverPanelShowsTheDistanceASecondAfterDeath) {
    game::HealthContainer* health = player->PlayerHealth->HealthContainer.Get();
    ASSERT_NE(health, nullptr);
    engine::Image* bar = ui->GamePanel->Healthbar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);

    // Hits as they land after the armour (the scene's player wears a helmet).
    health->SetDamageMultiplier(1.0f);
    const float max = health->GetMaxHealth();
    health->TakeDamage(max * 0.25f);
    Frame();
    EXPECT_NEAR(bar->fillAmount(), 0.75f, 1e-4f);
    health->TakeDamage(max * 0.5f);
    Frame();
    EXPECT_NEAR(bar->fillAmount(), 0.25f, 1e-4f);

    // The train has gone some way meanwhile.
    game::Locomotive* train = game::Locomotive::Instance();
    train->AddArtificialMovement(30.0f);
    for (int i = 0; i < 1200 && train->QueuedArtificialMovement() > 0.1f; ++i)
        Frame();
    const float travelled = train->GetCurrentDistance();
    ASSERT_GT(travelled, 25.0f);

    health->TakeDamage(max);
    Frame();
    EXPECT_NEAR(bar->fillAmount(), 0.0f, 1e-4f);
    EXPECT_FALSE(Visible(ui->GameOverPanel.Get()));
    Step(1.05f);
    ASSERT_TRUE(Visible(ui->GameOverPanel.Get()));
    EXPECT_EQ(ui->GameOverPanel->distanceText->text, std::to_string(static_cast<int>(travelled)) + "m")
        << travelled;
    EXPECT_FALSE(Visible(ui->GamePanel.Get()));
    EXPECT_FALSE(Visible(touch));
    // The armour bar goes with the rest of the play screen.
    engine::Transform* armour = ui->GamePanel->gameObject()->transform()->Find("Armour Fill");
    ASSERT_NE(armour, nullptr);
    EXPECT_FALSE(armour->gameObject()->activeInHierarchy());
}

TEST_F(Screens, RestartFromTheGameOverPanelBuildsTheSceneAgainWithFreshPanels) {
    player->HandleDeath();
    Step(1.1f);
    ASSERT_TRUE(Visible(ui->GameOverPanel.Get()));
    engine::Ref<game::UIManager> before = ui;
    ui->GameOverPanel->RestartGame();
    ui->GameOverPanel->RestartGame(); // a second press while the load runs changes nothing
    Frames(3);
    game::UIManager* after = game::UIManager::Instance();
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(before) << "the old scene's manager is gone";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_TRUE(Visible(after->GamePanel.Get()));
    EXPECT_FALSE(Visible(after->GameOverPanel.Get()));
    EXPECT_TRUE(Visible(game::MobileControl::Instane()));
}

} // namespace
} // namespace presentation_tests

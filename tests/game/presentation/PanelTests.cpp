// The heads-up display's elements and panels: showing and hiding only on a real change, the
// delayed hide, the texts they write, the bars they fill, and the game-over panel's continue.
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/Interactive.h"
#include "game/journey/GameController.h"
#include "game/journey/Locomotive.h"
#include "game/presentation/AdOnInteractionIndicator.h"
#include "game/presentation/AmmoUI.h"
#include "game/presentation/CanvasGroupVisibilityToggle.h"
#include "game/presentation/DayUI.h"
#include "game/presentation/GameOverPanel.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/HealingBarUI.h"
#include "game/presentation/InteractiveWithAd.h"
#include "game/presentation/MessageBlock.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/StatsPanel.h"
#include "game/presentation/UIManager.h"
#include "game/presentation/UIText.h"
#include "game/services/AdsManager.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace presentation_tests {
namespace {

using testing_support::CallLog;

// Each test builds bare objects here, wires by hand the fields it needs and lets time pass with
// Frame or Step, so the delays are checked without waiting in real time.
class Panels : public testing_support::SceneFixture {
protected:
    // The object is switched off before the component is added, so a hidden element starts out
    // never having been active. The first test relies on this order: its hidden element gets Awake
    // only from Show.
    template <class T> T* Element(const std::string& name, bool shown = true) {
        engine::GameObject* go = Make(name);
        if (!shown) go->SetActive(false);
        return go->AddComponent<T>();
    }
    engine::Text* TextOn(const std::string& name) { return Make(name)->AddComponent<engine::Text>(); }
    // Reads the object's own switch, the one Show and Hide change, and not whether a parent is
    // active.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    // Outlives the objects, whose recorders write into it until they are destroyed.
    CallLog log;
};

// ---- Show, Hide and the delayed hide ----

TEST_F(Panels, ShowOnAShownElementAndHideOnAHiddenOneRunNoEnableOrDisable) {
    auto* shown = Element<game::UIElement>("Shown");
    testing_support::AddRecorder(shown->gameObject(), log, "shown");
    auto* hidden = Element<game::UIElement>("Hidden", false);
    testing_support::AddRecorder(hidden->gameObject(), log, "hidden");
    // Lets the start-up calls of the shown element's recorder arrive, so that the Clear below
    // drops them and the log holds nothing but what Show and Hide cause.
    Frame();
    log.Clear();

    shown->Show();
    hidden->Hide();
    EXPECT_EQ(log.Joined(), "");

    // A real change runs them, once.
    shown->Hide();
    hidden->Show();
    shown->Hide();
    hidden->Show();
    // Four calls leave three entries. Hide gives shown.OnDisable, and Show gives hidden.Awake and
    // then hidden.OnEnable, as that object was never active before. The repeated Hide and Show
    // change no state and add nothing.
    EXPECT_EQ(log.Joined(), "shown.OnDisable hidden.Awake hidden.OnEnable");
}

TEST_F(Panels, ASecondDelayedHideReplacesTheFirst) {
    auto* element = Element<game::UIElement>("Banner");
    element->HideWithDelay(3.0f);
    Step(1.0f);
    // Made at 1.0 s, so this request is due at 4.0 s, while the first was due at 3.0 s. The checks
    // fall at 3.5 s, between the two, and at 4.1 s, after both.
    element->HideWithDelay(3.0f);
    Step(2.5f); // the first request's three seconds are over
    EXPECT_TRUE(Shown(element));
    Step(0.6f);
    EXPECT_FALSE(Shown(element));
}

TEST_F(Panels, ShowDoesNotCancelAPendingDelayedHide) {
    auto* element = Element<game::UIElement>("Banner");
    element->HideWithDelay(2.0f);
    Step(1.0f);
    // The element is already shown, so this call changes nothing and the hide due at 2.0 s still
    // lands before the check at 2.1 s. Code that shows an element again within its delay must
    // expect it to vanish.
    element->Show();
    Step(1.1f);
    EXPECT_FALSE(Shown(element));
}

TEST_F(Panels, TheDayBannerAndTheMessageShowTheirTextAndHideAfterTheirDelay) {
    auto* day = Element<game::DayUI>("Day", false);
    // The text object is a child of the banner and carries both an engine Text and a UIText.
    // Nothing here assigns the UIText's own `text` field, yet it must be usable once ShowDay has
    // run, although the banner starts inactive.
    day->dayText = Make("Day Text", day->transform())
                       ->AddComponent<engine::Text>()
                       ->gameObject()
                       ->AddComponent<game::UIText>();
    auto* message = Element<game::MessageBlock>("Message", false);
    message->messageText = TextOn("Message Text");

    day->ShowDay(4);
    message->ShowMessage("The boiler is cold", 1.0f);
    EXPECT_TRUE(Shown(day));
    EXPECT_TRUE(Shown(message));
    EXPECT_EQ(day->dayText->text->text, "Day 4");
    EXPECT_EQ(message->messageText->text, "The boiler is cold");

    // The message was given 1.0 s, so it is gone at 1.1 s. The day banner takes no delay from its
    // caller: it must last beyond 1.1 s and be gone by 3.1 s.
    Step(1.1f);
    EXPECT_FALSE(Shown(message));
    EXPECT_TRUE(Shown(day));
    Step(2.0f);
    EXPECT_FALSE(Shown(day));
}

// ---- Texts ----

TEST_F(Panels, TheAmmunitionTextShowsLoadedOverReserveOrOverX) {
    auto* ammo = Element<game::AmmoUI>("Ammo");
    ammo->ammoText = TextOn("Rounds");
    struct Case {
        int loaded, reserve;
        bool infinite;
        const char* text;
    };
    // The infinite flag replaces the reserve alone, so 5 loaded with 12 in reserve reads 5/X, and
    // an empty weapon still shows its 0. The long reserve checks that digits are neither grouped
    // nor cut.
    for (const Case& c : {Case{5, 12, false, "5/12"}, Case{5, 12, true, "5/X"}, Case{0, 0, false, "0/0"},
                          Case{6, 1234567, false, "6/1234567"}, Case{0, 3, true, "0/X"}}) {
        ammo->UpdateAmmoText(c.loaded, c.reserve, c.infinite);
        EXPECT_EQ(ammo->ammoText->text, c.text) << c.loaded << " " << c.reserve << " " << c.infinite;
    }
}

TEST_F(Panels, TheGameOverPanelShowsTheDistanceInWholeMetresTowardZero) {
    engine::GameObject* train = Make("Locomotive");
    auto* locomotive = train->AddComponent<game::Locomotive>();
    auto* panel = Element<game::GameOverPanel>("Game Over", false);
    panel->distanceText = TextOn("Distance");
    // Distance counts from this stored start, so every case adds its metres to it along z instead
    // of moving on from the previous position.
    const glm::vec3 start = locomotive->startPositon;
    struct Case {
        float metres;
        const char* text;
    };
    for (const Case& c : {Case{12.9f, "12m"}, Case{0.99f, "0m"}, Case{0.0f, "0m"}, Case{1800.0f, "1800m"},
                          Case{250000.7f, "250000m"}}) {
        train->transform()->SetPosition(start + glm::vec3(0.0f, 0.0f, c.metres));
        panel->Show();
        EXPECT_EQ(panel->distanceText->text, c.text) << c.metres;
        // The panel has to be hidden again before the next case, because the text is written only
        // when Show really changes the state. Without this, each later case would still read 12m.
        panel->Hide();
    }
}

TEST_F(Panels, WithNoLocomotiveTheDistanceReadsZeroAndAShownPanelIsNotRewritten) {
    auto* panel = Element<game::GameOverPanel>("Game Over", false);
    panel->distanceText = TextOn("Distance");
    panel->Show();
    EXPECT_EQ(panel->distanceText->text, "0m");
    // Plants a marker that a second write would replace with 0m. It survives because Show on a
    // panel that is already up does nothing.
    panel->distanceText->SetText("written once");
    panel->Show();
    EXPECT_EQ(panel->distanceText->text, "written once");
}

TEST_F(Panels, TheMoneyTextUsesTheFloatsDefaultForm) {
    auto* stats = Make("Stats")->AddComponent<game::StatsPanel>();
    stats->MoneyTxt = TextOn("Money");
    // No padding and no exponent: 12.5 stays 12.5 and 35 has no decimals. The last case matters
    // when the formatting is changed, since a C++ stream at its default precision of six digits
    // would print 1e+06, and std::to_string would turn 35 into 35.000000.
    for (auto [money, text] : {std::pair{35.0f, "$ 35"}, std::pair{12.5f, "$ 12.5"}, std::pair{0.0f, "$ 0"},
                               std::pair{-3.25f, "$ -3.25"}, std::pair{1000000.0f, "$ 1000000"}}) {
        stats->UpdateMoneyText(money);
        EXPECT_EQ(stats->MoneyTxt->text, text);
    }
}

TEST_F(Panels, AnEarlierNotificationNeverClearsALaterOne) {
    auto* stats = Make("Stats")->AddComponent<game::StatsPanel>();
    stats->notificationText = TextOn("Notification");
    stats->ShowNotification("Sold: gold bar", 1.0f);
    EXPECT_EQ(stats->notificationText->text, "Sold: gold bar");
    Step(0.5f);
    // Shown at 0.5 s, so it ends at 1.5 s, while the first notification's clearing is due at 1.0
    // s. At 1.1 s the later text must still stand, and at 1.6 s it has been cleared by its own
    // timer.
    stats->ShowNotification("Sold: chair", 1.0f);
    Step(0.6f); // the first one's second is over
    EXPECT_EQ(stats->notificationText->text, "Sold: chair");
    Step(0.5f);
    EXPECT_EQ(stats->notificationText->text, "");
}

// ---- Bars and toggles ----

TEST_F(Panels, BarsFillByTheFractionAndEmptyWithoutAMaximum) {
    auto* panel = Element<game::GamePanel>("Game Panel");
    panel->Healthbar = Make("Health")->AddComponent<engine::Image>();
    auto* healing = Make("Healing")->AddComponent<game::HealingBarUI>();
    healing->healingBar = healing->gameObject()->AddComponent<engine::Image>();
    struct Case {
        float current, maximum, fill;
    };
    // 25 of 100 fills a quarter. The last three cases have a maximum of zero or less, where a
    // plain division would give infinity, NaN or -5, so both bars must settle on 0 instead.
    for (const Case& c : {Case{25.0f, 100.0f, 0.25f}, Case{100.0f, 100.0f, 1.0f}, Case{0.0f, 100.0f, 0.0f},
                          Case{10.0f, 0.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f}, Case{5.0f, -1.0f, 0.0f}}) {
        panel->UpdateHealthbar(c.current, c.maximum);
        healing->UpdateHealingBar(c.current, c.maximum);
        for (engine::Image* bar : {panel->Healthbar.Get(), healing->healingBar.Get()}) {
            EXPECT_FALSE(std::isnan(bar->fillAmount()));
            EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill) << c.current << "/" << c.maximum;
        }
    }
}

TEST_F(Panels, TheCanvasGroupToggleFadesFullyInOrOut) {
    auto* toggle = Make("Toggle")->AddComponent<game::CanvasGroupVisibilityToggle>();
    auto* group = toggle->gameObject()->AddComponent<engine::CanvasGroup>();
    toggle->canvasGroup = group;
    // The switch point is half: an alpha of exactly 0.5 still counts as hidden and goes to 1,
    // while 0.51 counts as visible and goes to 0. A group caught in between therefore ends fully
    // in or fully out after one call.
    for (auto [before, after] :
         {std::pair{0.5f, 1.0f}, std::pair{0.51f, 0.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
        group->alpha = before;
        toggle->ToggleVisibility();
        EXPECT_EQ(group->alpha, after) << before;
    }
}

TEST_F(Panels, TheAdvertisementIndicatorFollowsTheHoveredObjectAndIsLeftAloneWhileItAgrees) {
    game::InteractionPossibilityProvider* provider = nullptr;
    game::Interactive* chest = nullptr;
    game::Interactive* crate = nullptr;
    engine::GameObject* indicator = nullptr;
    {
        engine::BuildScope scope;
        provider = Make("Provider")->AddComponent<game::InteractionPossibilityProvider>();
        chest = Make("Chest")->AddComponent<game::Interactive>();
        // Only the chest gets the component that asks for an advertisement. The crate has none at
        // all, so hovering it tests the case where the component is absent, not one where its flag
        // is false.
        chest->gameObject()->AddComponent<game::InteractiveWithAd>()->willShowAdOnInteraction = true;
        crate = Make("Crate")->AddComponent<game::Interactive>();
        indicator = Make("Ad Mark");
        auto* ui = Make("Indicator")->AddComponent<game::AdOnInteractionIndicator>();
        ui->interactionPossibility = provider;
        ui->indicator = indicator;
    }
    testing_support::AddRecorder(indicator, log, "mark");
    // Keeps just the enable and disable entries, so other recorded calls don't matter. Each kept
    // entry is followed by a space, which is why the expected string ends in one.
    auto switches = [&] {
        std::string s;
        for (const std::string& call : log.calls)
            if (call == "mark.OnEnable" || call == "mark.OnDisable") s += call + " ";
        return s;
    };
    // The mark is created active, and this frame turns it off because nothing is hovered. Clearing
    // the log afterwards makes the count below start from the off state.
    Frame();
    EXPECT_FALSE(indicator->activeSelf()) << "nothing hovered";
    log.Clear();

    provider->SetHoveredInteractive(chest);
    Frames(3);
    EXPECT_TRUE(indicator->activeSelf());
    provider->SetHoveredInteractive(crate);
    Frame();
    EXPECT_FALSE(indicator->activeSelf()) << "a plain crate shows no advertisement";
    provider->SetHoveredInteractive(chest);
    Frame();
    provider->SetHoveredInteractive(nullptr);
    Frame();
    EXPECT_FALSE(indicator->activeSelf()) << "off in the frame nothing is hovered any more";
    Frames(3);
    // Chest, crate, chest and nothing give on, off, on, off. The extra frames spent on an
    // unchanged hover add no entry.
    EXPECT_EQ(switches(), "mark.OnEnable mark.OnDisable mark.OnEnable mark.OnDisable ");
}

// ---- Continue after death ----

class Recorder : public game::IAdCompletionListener {
public:
    // Must be set before the recorder is handed over, since both callbacks write through it
    // unchecked.
    CallLog* log = nullptr;
    void OnAdStarted() override { log->Add("started"); }
    void OnShownCounted() override { log->Add("counted"); }
};

// Starts with the game-over panel up and the game panel hidden, all wired to one UIManager, so a
// successful continue shows as the two swapping and the touch set returning.
class ContinueAfterDeath : public Panels {
protected:
    void SetUp() override {
        Panels::SetUp();
        engine::BuildScope scope;
        ads = Make("Ads")->AddComponent<game::AdsManager>();
        controller = Make("Game Controller")->AddComponent<game::GameController>();
        ui = Make("UI")->AddComponent<game::UIManager>();
        gamePanel = Element<game::GamePanel>("Game Panel", false);
        gameOver = Element<game::GameOverPanel>("Game Over Panel");
        touchSet = Element<game::MobileControl>("Touch Controls");
        ui->GamePanel = gamePanel;
        ui->GameOverPanel = gameOver;
        ui->MobileControl = touchSet;
    }
    // As after death: the set registered at its creation, then hidden.
    void SetUpDeath() { touchSet->Hide(); }

    game::AdsManager* ads = nullptr;
    game::GameController* controller = nullptr;
    game::UIManager* ui = nullptr;
    game::GamePanel* gamePanel = nullptr;
    game::GameOverPanel* gameOver = nullptr;
    game::MobileControl* touchSet = nullptr;
};

TEST_F(ContinueAfterDeath, WithNoAdvertisementReadyContinueShowsNothingAndTheNextCompletionCounts) {
    SetUpDeath();
    int notReady = 0, completed = 0;
    ads->rewardedAdNotReady.AddListener([&] { ++notReady; });
    // This list is static and outlives the test's objects, while the lambda refers to a local
    // counter. The token has to be used to remove it before the test returns, or a later
    // completion would write to a dead variable.
    auto token = game::AdsManager::OnRewardedAdCompleted.AddListener([&] { ++completed; });
    gameOver->Continue();
    EXPECT_EQ(notReady, 1);
    EXPECT_TRUE(Shown(gameOver));
    EXPECT_FALSE(Shown(gamePanel));

    // The panel stays the pending requester: a completion reported now continues the game.
    ads->HandleRewardedAdCompleted();
    EXPECT_FALSE(Shown(gameOver));
    EXPECT_TRUE(Shown(gamePanel));
    EXPECT_TRUE(Shown(touchSet));
    EXPECT_EQ(completed, 1);

    // Forgotten once counted.
    ads->HandleRewardedAdCompleted();
    // The count still rises with no requester left, because the static list hears of each
    // completion reported through the handler.
    EXPECT_EQ(completed, 2);
    game::AdsManager::OnRewardedAdCompleted.RemoveListener(token);
}

TEST_F(ContinueAfterDeath, InTheEditorWithTheSkipTheRewardIsGrantedAtOnceWithoutTheCompletionList) {
    SetUpDeath();
    // Editor mode is global to the process, so it is switched back off at the end to keep it from
    // reaching later tests.
    engine::Application::SetEditor(true);
    ads->skipAdsInEditor = true;
    int completed = 0;
    auto token = game::AdsManager::OnRewardedAdCompleted.AddListener([&] { ++completed; });
    CallLog log;
    Recorder recorder;
    recorder.log = &log;
    ads->ShowRewardedVideo(&recorder);
    // Both callbacks have arrived before ShowRewardedVideo returns, with no frame run, and in this
    // order.
    EXPECT_EQ(log.Joined(), "started counted");
    gameOver->Continue();
    EXPECT_FALSE(Shown(gameOver));
    EXPECT_TRUE(Shown(touchSet));
    // Two rewards were granted, the recorder's and the panel's, yet the list stayed silent: the
    // skip reaches the requester directly.
    EXPECT_EQ(completed, 0);
    game::AdsManager::OnRewardedAdCompleted.RemoveListener(token);
    engine::Application::SetEditor(false);
}

TEST_F(ContinueAfterDeath, ASecondWrapperRemovesItsWholeObject) {
    // Held through a Ref, which tests false once its object is destroyed. A raw pointer could not
    // be checked after the frame below.
    engine::Ref<engine::GameObject> second = Make("Ads Again");
    second->AddComponent<game::AdsManager>();
    Frame();
    EXPECT_EQ(game::AdsManager::Instance(), ads);
    EXPECT_FALSE(second) << "the later copy removes its whole object";
}

} // namespace
} // namespace presentation_tests

// The advertising wrapper over the local service, the interstitial countdown, the reward buttons,
// their cooldown and the "advertisement coming" panel.
#include "tests/support/SceneFixture.h"

#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "game/services/AdsController.h"
#include "game/services/AdsManager.h"
#include "game/services/CooldownOnRewardedAdShown.h"
#include "game/services/CurrencyForRewarded.h"
#include "game/services/TimeUntilInterstitialPanel.h"
#include "game/services/ToggleIfAdIsAboutToBeShown.h"
#include "engine/core/Time.h"
#include "engine/services/AdsSdk.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using engine::AdKind;
using engine::AdOutcome;
using engine::AdsSdk;

// Being both a component and a listener, it can be destroyed with its object in the middle of an
// advertisement, and it can also serve as the voter passed to Disable and Enable. The two counters
// separate being told of the start from being granted the reward.
struct Requester : engine::Behaviour, game::IAdCompletionListener {
    int started = 0, counted = 0;
    void OnAdStarted() override { ++started; }
    void OnShownCounted() override { ++counted; }
};

class Advertising : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::AdsSdkSettings settings;
        // The tests' step lengths depend on these values: 1 s gets past the start delay, and 3 s
        // outlasts a 2 s advertisement.
        settings.startDelay = 0.5f;
        settings.adLength = 2.0f;
        settings.interstitialReady = true;
        AdsSdk::SetSettings(settings);
        ads = Make("Ads")->AddComponent<game::AdsManager>();
        requester = Make("Requester")->AddComponent<Requester>();
        // This list is static and not tied to a requester, so the count rises for every completed
        // rewarded advertisement, whoever asked for it.
        completedToken = game::AdsManager::OnRewardedAdCompleted.AddListener([this] { ++completed; });
    }
    // Uses up 1 s, which tests with a running countdown must subtract. A failed ASSERT returns
    // from this helper only, so the calling test carries on.
    void Started() {
        Step(1.0f);
        ASSERT_TRUE(game::AdsManager::IsInitialized());
    }

    game::AdsManager* ads = nullptr;
    Requester* requester = nullptr;
    int completed = 0;
    engine::ListenerToken completedToken = 0;
};

// Started() is deliberately not called. The refusal is reported within ShowRewardedVideo itself,
// so it can be checked without stepping time.
TEST_F(Advertising, BeforeTheServiceStartsNothingIsReadyAndTheRequesterHearsNothing) {
    int notReady = 0;
    ads->rewardedAdNotReady.AddListener([&] { ++notReady; });
    Frame();
    ads->ShowRewardedVideo(requester);
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(requester->started, 0);
    EXPECT_EQ(AdsSdk::ShownCount(), 0);
}

TEST_F(Advertising, AWatchedAdvertisementCountsOnceThenTellsTheCompletionList) {
    Started();
    // Both listeners push to one vector because the order is what is tested: the impression must
    // come before the completion.
    std::vector<std::string> order;
    game::AdsManager::OnRewardedAdImpressionEvent.AddListener(
        [&](const game::AdImpression& i) { order.push_back("impression " + i.adFormat); });
    game::AdsManager::OnRewardedAdCompleted.AddListener([&] { order.push_back("completed"); });
    ads->ShowRewardedVideo(requester);
    // The requester hears of the start during the call itself, before any time has passed.
    EXPECT_EQ(requester->started, 1);
    EXPECT_TRUE(AdsSdk::IsShowing());
    Step(3.0f);
    EXPECT_EQ(requester->counted, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"impression Rewarded", "completed"}));
    // Forgotten: a later completion (another requester's) does not grant this one again.
    AdsSdk::SetNextOutcome(AdOutcome::Complete);
    // A null requester is accepted: no one is granted anything, but the completion list still
    // hears it, which takes the count to 2.
    ads->ShowRewardedVideo(nullptr);
    Step(3.0f);
    EXPECT_EQ(requester->counted, 1);
    EXPECT_EQ(completed, 2);
}

TEST_F(Advertising, ClosedEarlyGrantsNothingAndWhileOneIsOnScreenTheNextIsNotReady) {
    Started();
    int notReady = 0;
    ads->rewardedAdNotReady.AddListener([&] { ++notReady; });
    ads->ShowRewardedVideo(requester);
    auto* second = Make("Second")->AddComponent<Requester>();
    ads->ShowRewardedVideo(second);
    EXPECT_EQ(notReady, 1) << "refused while one is on screen";
    EXPECT_EQ(second->started, 0) << "nobody is told of an advertisement that never shows";
    // Closing early cancels the reward but not the display, so the shown count below stays at 1.
    // The 3 s step then gives a late grant time to appear if there were one.
    AdsSdk::CloseEarly();
    Step(3.0f);
    EXPECT_EQ(requester->counted, 0);
    EXPECT_EQ(second->counted, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(AdsSdk::ShownCount(), 1);
}

TEST_F(Advertising, TheCountdownFiringDuringARewardedAdvertisementNeverCostsItsReward) {
    auto* controller = Make("Controller")->AddComponent<game::AdsController>();
    // Started() takes 1 s of these 2, so the countdown runs out about 1 s into the 2 s rewarded
    // advertisement. That is the moment when a refused interstitial could disturb the pending
    // reward.
    controller->timeToAds = 2.0f;
    controller->ResetTimers();
    Started();
    ads->ShowRewardedVideo(requester);
    // The countdown runs out while the rewarded one is on screen: its interstitial is not ready.
    Step(2.5f);
    EXPECT_EQ(requester->counted, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Advertising, ARequesterDestroyedMeanwhileIsNeverCalled) {
    Started();
    ads->ShowRewardedVideo(requester);
    // The wrapper still has this requester on record when the advertisement ends, so it must
    // notice that the object is gone and skip the call while still raising the completion list.
    engine::Object::Destroy(requester->gameObject());
    Step(3.0f);
    EXPECT_EQ(completed, 1) << "the completion list still hears it";
}

TEST_F(Advertising, TheCountdownRunsInUnscaledTimeAndStandsStillWhileVotedOff) {
    auto* controller = Make("Controller")->AddComponent<game::AdsController>();
    controller->timeToAds = 10.0f;
    controller->ResetTimers();
    Started();
    engine::Time::SetTimeScale(0.0f);
    Step(4.0f);
    // 10 s less the 1 s of Started() and the 4 s just stepped leaves 5 s, although the time scale
    // is 0.
    EXPECT_NEAR(controller->TimeUntilInterstitial(), 10.0f - 1.0f - 4.0f, 0.05f) << "runs at time scale 0";
    // The requester serves only as the voter here. The same object has to withdraw the vote below
    // for the countdown to go on.
    controller->Disable(requester);
    const float held = controller->TimeUntilInterstitial();
    Step(3.0f);
    EXPECT_FLOAT_EQ(controller->TimeUntilInterstitial(), held);
    controller->Enable(requester);
    // The 5 s still left run out inside this 7 s step, which gives one interstitial and a
    // restarted countdown. The bounds below therefore only ask for a value above 0 and up to 10.
    Step(7.0f);
    EXPECT_EQ(AdsSdk::ShownCount(), 1) << "one interstitial when it ran out";
    EXPECT_GT(controller->TimeUntilInterstitial(), 0.0f);
    EXPECT_LE(controller->TimeUntilInterstitial(), 10.0f);
    // The time scale is global, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Advertising, AnIntervalOfZeroIsFlooredWithALogLineNeverAnAdvertisementEachFrame) {
    auto* controller = Make("Controller")->AddComponent<game::AdsController>();
    controller->timeToAds = 0.0f;
    controller->ResetTimers();
    Started();
    int notReady = 0;
    ads->InterstitialAdNotReady.AddListener([&] { ++notReady; });
    // Refusing every interstitial makes each attempt visible as a not-ready event. Without a floor
    // on the interval, 2 s of frames would raise far more than the 3 allowed below.
    AdsSdk::SetReadyOverride(AdKind::Interstitial, false);
    Step(2.0f);
    EXPECT_LE(notReady, 3);
    EXPECT_TRUE(engine::Log::Contains("floored"));
}

TEST_F(Advertising, WithNoWrapperTheRewardButtonGrantsNothingAndDoesNotCrash) {
    engine::Object::Destroy(ads->gameObject());
    // Gives the destruction a frame to take effect, so the button finds no wrapper when it is
    // pressed.
    Frame();
    auto* money = Make("Money")->AddComponent<game::MoneyWallet>();
    money->dontSave = true;
    auto* button = Make("Reward")->AddComponent<game::CurrencyForRewarded>();
    button->amount = 50;
    button->moneyCurrency = true;
    button->ShowRewarded();
    Step(3.0f);
    EXPECT_EQ(money->GetBalance(), 0);
}

// The last three columns are changes caused by one row, not final balances: "both" expects 50 even
// though the "money" row has already paid 50 into the same wallet.
struct RewardCase {
    const char* name;
    bool money, bonds, ready;
    int moneyAfter, bondsAfter, told;
};

TEST_F(Advertising, RewardButtonsGrantTheirCurrenciesOnceTheAdvertisementCounted) {
    const RewardCase cases[] = {
        {"money", true, false, true, 50, 0, 1},
        {"bonds", false, true, true, 0, 50, 1},
        {"both", true, true, true, 50, 50, 1},
        {"neither still tells its list", false, false, true, 0, 0, 1},
        {"no advertisement ready", true, true, false, 0, 0, 0},
    };
    auto* money = Make("Money")->AddComponent<game::MoneyWallet>();
    money->dontSave = true;
    auto* bonds = Make("Bonds")->AddComponent<game::BondsWallet>();
    bonds->dontSave = true;
    Started();
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The wallets are shared by all rows, so each row measures from its own starting balance.
        const int money0 = money->GetBalance(), bonds0 = bonds->GetBalance();
        // Buttons from earlier rows stay in the scene. If one were still paid by a later
        // advertisement, that row's change would be too large; "neither" would no longer give 0.
        auto* button = Make("Reward")->AddComponent<game::CurrencyForRewarded>();
        button->amount = 50;
        button->moneyCurrency = c.money;
        button->bondCurrency = c.bonds;
        int told = 0;
        button->onShowCountedEvent.AddListener([&] { ++told; });
        // Set in every row because the override would otherwise carry over from the row before.
        AdsSdk::SetReadyOverride(AdKind::Rewarded, c.ready);
        button->ShowRewarded();
        Step(3.0f);
        EXPECT_EQ(money->GetBalance() - money0, c.moneyAfter);
        EXPECT_EQ(bonds->GetBalance() - bonds0, c.bondsAfter);
        EXPECT_EQ(told, c.told);
    }
}

TEST_F(Advertising, AnyWatchedAdvertisementStartsTheCooldownAndAnOldDisplayIsNoLongerTold) {
    auto* holder = Make("Holder");
    auto* button = Make("Button", holder->transform());
    auto* wait = Make("Wait", holder->transform());
    auto* cooldown = holder->AddComponent<game::CooldownOnRewardedAdShown>();
    cooldown->cooldownTime = 5.0f;
    cooldown->hideDuringCooldown = {button};
    cooldown->showDuringCooldown = {wait};
    Started();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(wait->activeSelf());
    ads->ShowRewardedVideo(requester); // anyone's advertisement
    // The advertisement ends at 2.0 s, so the cooldown is about 0.1 s old here. The 5.1 s step
    // further down then takes it past its 5 s length.
    Step(2.1f);
    EXPECT_TRUE(cooldown->CooldownActive());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(wait->activeSelf());
    Step(5.1f);
    EXPECT_FALSE(cooldown->CooldownActive());
    EXPECT_TRUE(button->activeSelf());

    // The completion list is static and outlives the display, so the display has to drop out of it
    // when destroyed.
    engine::Object::Destroy(holder);
    Frame();
    ads->ShowRewardedVideo(requester);
    Step(3.0f); // would touch the destroyed display if it still listened
    EXPECT_EQ(completed, 2);
}

TEST_F(Advertising, TheWarningShowsFromFourSecondsWithTheWholeSecondsLeft) {
    auto* controller = Make("Controller")->AddComponent<game::AdsController>();
    controller->timeToAds = 10.0f;
    controller->ResetTimers();
    auto* panelObject = Make("Warning");
    auto* text = panelObject->AddComponent<engine::Text>();
    auto* display = Make("Display")->AddComponent<game::TimeUntilInterstitialPanel>();
    display->timePanel = panelObject;
    display->timeText = text;
    // Started() is not called, so no second is lost: 23 frames of 0.25 s use 5.75 of the 10 s. A
    // quarter second is exact in binary, which lets the test stop right on the 4.0 s threshold
    // without drift.
    Frames(23, 0.25f); // 4.25 s left
    EXPECT_FALSE(panelObject->activeSelf());
    Frame(0.25f); // 4.0 s left
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_EQ(text->text, "AD in 4 sec");
    Frame(0.25f); // 3.75 s left
    // The seconds are cut down, not rounded: 3.75 reads as 3, and 0.5 further below reads as 0.
    EXPECT_EQ(text->text, "AD in 3 sec");
    Frames(15, 0.25f); // 0.0 s left runs the countdown out and restarts it
    EXPECT_FALSE(panelObject->activeSelf());
    // Counts from the restarted 10 s: 15 frames use 3.75 s and leave 6.25, then 23 more use 5.75 s
    // and leave 0.5.
    Frames(15, 0.25f); // 6.25 s
    Frames(23, 0.25f); // 0.5 s left
    EXPECT_EQ(text->text, "AD in 0 sec");
    controller->Disable(display);
    Frame();
    EXPECT_FALSE(panelObject->activeSelf()) << "the switched-off controller's countdown is not shown";
}

TEST_F(Advertising, ASecondWrapperLeavesNothingBehindAndEachAdvertisementIsToldOnce) {
    // A Ref is used instead of a raw pointer because it can still be tested after its object is
    // destroyed. It must turn false here, since the duplicate wrapper goes together with its whole
    // object.
    engine::Ref<engine::GameObject> second = Make("Ads Again");
    second->AddComponent<game::AdsManager>();
    Started();
    EXPECT_FALSE(second);
    int impressions = 0;
    game::AdsManager::OnRewardedAdImpressionEvent.AddListener([&](const game::AdImpression&) { ++impressions; });
    ads->ShowRewardedVideo(requester);
    Step(3.0f);
    // A duplicate that had stayed subscribed to the service would make this 2.
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(requester->counted, 1);
}

TEST_F(Advertising, TheComingToggleIgnoresTheSwitchWhileThePanelHides) {
    auto* controller = Make("Controller")->AddComponent<game::AdsController>();
    controller->timeToAds = 10.0f;
    controller->ResetTimers();
    auto* on = Make("On");
    auto* toggle = Make("Toggle")->AddComponent<game::ToggleIfAdIsAboutToBeShown>();
    toggle->toggleOn = {on};
    Frames(23, 0.25f); // 4.25 s left
    EXPECT_FALSE(on->activeSelf());
    Frames(2, 0.25f); // 3.75 s left
    EXPECT_TRUE(on->activeSelf());
    // The countdown freezes at 3.75 s, below the threshold. This toggle looks only at the time
    // left and stays on, whereas the warning panel hides once its controller is switched off.
    controller->Disable(toggle);
    Frames(8, 0.25f);
    EXPECT_TRUE(on->activeSelf()) << "a switched-off countdown at the threshold keeps the condition";
    engine::Object::Destroy(controller->gameObject());
    // One frame lets the destruction happen and the next lets the toggle see that no controller is
    // left.
    Frames(2);
    EXPECT_FALSE(on->activeSelf()) << "no controller: false";
}

} // namespace

// The advertising stand-in: start, readiness, one advertisement at a time, the queued callbacks
// in their order, the settings file.
#include "engine/services/AdsSdk.h"
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::AdKind;
using engine::AdOutcome;
using engine::AdsSdk;

// The listeners write what they are told into one log, so comparing the log checks which callbacks
// came and in what order. "started" is added by the callback that a test hands to Start().
class AdsStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        AdsSdk::ResetForTests();
        engine::AdsSdkSettings s;
        s.startDelay = 1.0f;
        s.adLength = 3.0f;
        // Interstitials are not ready by default, so the tests that show one need this.
        s.interstitialReady = true;
        AdsSdk::SetSettings(s);
        AdsSdk::RewardedImpression.AddListener([this](const engine::AdImpressionRecord& r) {
            log.push_back("impression " + r.adFormat);
        });
        AdsSdk::InterstitialImpression.AddListener([this](const engine::AdImpressionRecord& r) {
            log.push_back("impression " + r.adFormat);
        });
        AdsSdk::RewardedCompleted.AddListener([this] { log.push_back("completed"); });
        AdsSdk::RewardedClosed.AddListener([this] { log.push_back("closed"); });
        AdsSdk::InterstitialClosed.AddListener([this] { log.push_back("interstitial closed"); });
        AdsSdk::InterstitialFailed.AddListener([this](const std::string&) { log.push_back("interstitial failed"); });
    }
    // The SDK's state and events are static while the listeners hold a pointer to this fixture, so
    // the SDK is reset before the fixture is destroyed.
    void TearDown() override { AdsSdk::ResetForTests(); }
    // One tick of the full start delay completes the start. It leaves "started" in the log, so
    // tests clear the log before they compare it.
    void StartNow() {
        AdsSdk::Start("unit", [this] { log.push_back("started"); });
        AdsSdk::Tick(1.0f);
    }
    std::vector<std::string> log;
};

TEST_F(AdsStandIn, StartCompletesAfterItsDelayAndNothingIsReadyBefore) {
    AdsSdk::Start("unit", [this] { log.push_back("started"); });
    // Half of the delay of 1 s. A Show() at this point returns false and queues nothing, as the
    // empty log proves.
    AdsSdk::Tick(0.5f);
    EXPECT_FALSE(AdsSdk::IsReady(AdKind::Rewarded));
    EXPECT_FALSE(AdsSdk::Show(AdKind::Rewarded));
    EXPECT_TRUE(log.empty());
    AdsSdk::Tick(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"started"}) << "delivered in the same tick, from the queue";
    EXPECT_TRUE(AdsSdk::IsReady(AdKind::Rewarded));
}

TEST_F(AdsStandIn, CallbacksWaitForTheDeliveryPointAndTheImpressionComesFirst) {
    StartNow();
    log.clear();
    ASSERT_TRUE(AdsSdk::Show(AdKind::Rewarded));
    EXPECT_TRUE(log.empty()) << "nothing told from inside Show";
    EXPECT_FALSE(AdsSdk::IsReady(AdKind::Interstitial)) << "one on screen at a time";
    EXPECT_FALSE(AdsSdk::Show(AdKind::Interstitial));
    // The tick equals the advertisement's length, so it ends within this tick and its three
    // callbacks are delivered together, in order.
    AdsSdk::Tick(3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"impression Rewarded", "completed", "closed"}));
    EXPECT_EQ(AdsSdk::ShownCount(), 1);
}

TEST_F(AdsStandIn, ScriptedOutcomes) {
    struct Case {
        AdKind kind;
        AdOutcome outcome;
        std::vector<std::string> told;
    };
    // An advertisement closed early reports its impression and its closing but no completion, so a
    // reward has to hang on "completed" and not on "closed". A failed one reports no impression at
    // all.
    const Case cases[] = {
        {AdKind::Rewarded, AdOutcome::CloseEarly, {"impression Rewarded", "closed"}},
        {AdKind::Interstitial, AdOutcome::Complete, {"impression Interstitial", "interstitial closed"}},
        {AdKind::Interstitial, AdOutcome::Fail, {"interstitial failed"}},
    };
    StartNow();
    for (const Case& c : cases) {
        log.clear();
        // The outcome is scripted before Show() and set anew for each case.
        AdsSdk::SetNextOutcome(c.outcome);
        ASSERT_TRUE(AdsSdk::Show(c.kind));
        // A tick of zero seconds delivers what is queued without moving the advertisement on.
        // Finish() then ends it without waiting out its 3 s, and the second tick delivers the
        // rest.
        AdsSdk::Tick(0.0f);
        AdsSdk::Finish();
        AdsSdk::Tick(0.0f);
        EXPECT_EQ(log, c.told);
        EXPECT_FALSE(AdsSdk::IsShowing());
    }
}

TEST_F(AdsStandIn, SettingsComeFromTheDataDirectoryAndABrokenFileKeepsTheDefaults) {
    const auto dir = std::filesystem::temp_directory_path() / "stoker-ads-settings-test";
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadSettings reads it.
    std::ofstream(dir / "ads-settings.json") << R"({"adLength": 7.5, "rewardedReady": false, "failureRate": 4})";
    AdsSdk::LoadSettings(dir);
    EXPECT_FLOAT_EQ(AdsSdk::Settings().adLength, 7.5f);
    EXPECT_FALSE(AdsSdk::Settings().rewardedReady);
    EXPECT_FLOAT_EQ(AdsSdk::Settings().failureRate, 1.0f) << "clamped";
    EXPECT_FALSE(AdsSdk::Settings().interstitialReady) << "off unless asked";
    std::ofstream(dir / "ads-settings.json") << "{not json";
    AdsSdk::LoadSettings(dir);
    // The expected length is that of a new AdsSdkSettings. A file that cannot be parsed leads back
    // to the defaults, not to the 7.5 read before.
    EXPECT_FLOAT_EQ(AdsSdk::Settings().adLength, engine::AdsSdkSettings{}.adLength);
    std::filesystem::remove_all(dir);
}

} // namespace

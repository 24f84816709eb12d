// Death and continue through the real binary: boot, the menu's start button, "Game"; a death,
// the game-over panel, a continue paid for with a rewarded advertisement; a second death and a
// restart that rebuilds the scene and keeps the wallets.
#include "tests/support/StokerProcess.h"

#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using DeathAndContinue = test_support::StokerScenario;

long CountPrinted(const test_support::StokerRun& run, const std::string& part) {
    return std::count_if(run.lines.begin(), run.lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(DeathAndContinue, AWatchedAdvertisementBringsThePlayerBackAndARestartKeepsTheWallets) {
    auto run = Play({
        "wait-scene Game",
        "wait-until ads-ready 300",
        // Fifty on the money wallet from a reward button, to see it kept over the restart.
        "ad.next complete",
        "press Money Reward Button",
        "wait-until money>=50 600",
        // Death (the debug key), then continue with an advertisement scripted to complete.
        "key-tap J",
        "wait-until exists Game Over Panel 120",
        "report alive",
        "ad.next complete",
        "press Continue Button",
        "wait-until gone Game Over Panel 600",
        "report alive",
        "report exists Game Panel",
        "report exists Touch Controls",
        // Death again, and this time the restart.
        "key-tap J",
        "wait-until exists Game Over Panel 120",
        "press Restart Button",
        "wait-until gone Game Over Panel 120",
        "wait 5",
        "report scene",
        "report alive",
        "report money",
        "report ads-shown",
        "quit",
    });
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    // Boot handed over to the menu, whose start button loaded "Game".
    EXPECT_TRUE(run.Printed("script: pressed Money Reward Button")) << run.Text();
    EXPECT_TRUE(run.Printed("script: report alive false")) << run.Text();
    EXPECT_TRUE(run.Printed("script: report alive true")) << run.Text();
    EXPECT_TRUE(run.Printed("script: report exists Game Panel true")) << run.Text();
    EXPECT_TRUE(run.Printed("script: report exists Touch Controls true")) << run.Text();
    EXPECT_EQ(run.LastReport("scene"), "Game");
    EXPECT_EQ(run.LastReport("alive"), "true");
    EXPECT_EQ(run.LastReport("money"), "50") << "the wallets outlive the restart";
    EXPECT_EQ(run.LastReport("ads-shown"), "2") << "the reward and the continue; no interstitial";
    // Each build of "Game" writes the line once at its controller's first frame: start, restart.
    EXPECT_EQ(CountPrinted(run, "Try to show ad"), 2) << run.Text();
}

TEST_F(DeathAndContinue, AnAdvertisementClosedEarlyLeavesThePlayerDead) {
    auto run = Play({
        "wait-scene Game",
        "wait-until ads-ready 300",
        "key-tap J",
        "wait-until exists Game Over Panel 120",
        "ad.next close",
        "press Continue Button",
        "wait 30",
        "report exists Game Over Panel",
        "report alive",
        "quit",
    });
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_EQ(run.LastReport("exists Game Over Panel"), "true");
    EXPECT_EQ(run.LastReport("alive"), "false");
}

// The reward buttons of the game panel: bandages into the inventory, and every button rests
// (hidden behind its "wait" label) after any advertisement watched to the end.
TEST_F(DeathAndContinue, TheBandagesRewardFillsTheFirstSlotAndTheButtonsRest) {
    auto run = Play({
        "wait-scene Game",
        "wait-until ads-ready 300",
        "report inventory",
        "ad.next complete",
        "press Bandages Reward Button",
        "wait-until not ad-showing 600",
        "wait 2",
        "report inventory",
        "report exists Bandages Reward Button",
        "report exists Money Reward Button",
        "quit",
    });
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    std::vector<std::string> inventories;
    for (const std::string& l : run.lines)
        if (l.rfind("script: report inventory {", 0) == 0) inventories.push_back(l);
    ASSERT_EQ(inventories.size(), 2u) << run.Text();
    // The first slot holds the starting bandages: 3, then 3 more.
    EXPECT_NE(inventories[0].find(R"(["{\n    \"Count\": 3,)"), std::string::npos) << inventories[0];
    EXPECT_NE(inventories[1].find(R"(["{\n    \"Count\": 6,)"), std::string::npos) << inventories[1];
    EXPECT_EQ(run.LastReport("exists Bandages Reward Button"), "false");
    EXPECT_EQ(run.LastReport("exists Money Reward Button"), "false");
}

} // namespace

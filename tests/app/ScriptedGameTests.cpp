// The script commands of the game areas, through the real binary: the look turns by the mouse,
// the reports read the game, and failures say what they found.
#include "tests/support/StokerProcess.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

namespace {

using ScriptedGame = test_support::StokerScenario;

TEST_F(ScriptedGame, TheLookTurnsByTheMouseAndTheReportsReadTheGame) {
    auto run = Play({"wait-scene Game", "wait 10",         "report player",        "look 90 -10",
                     "wait 1",          "report player",   "look -45.5 25",        "wait 1",
                     "report player",   "report train",    "report distance",      "report speed",
                     "report fuel",     "report money",    "report bonds",         "report seated",
                     "report holding",  "report pointing", "report range GoldBar", "report inventory",
                     "report objects",  "report memory",   "report scene",         "quit"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    // The player starts at the origin facing +Z; the look pitch counts down as positive.
    EXPECT_TRUE(run.Printed("script: report player 0 0.5 0 yaw 0 pitch 0")) << run.Text();
    EXPECT_TRUE(run.Printed("script: report player 0 0.5 0 yaw 90 pitch -10")) << run.Text();
    EXPECT_EQ(run.LastReport("player"), "0 0.5 0 yaw 44.5 pitch 15") << run.Text();
    EXPECT_EQ(run.LastReport("train"), "-5 0.65 0");
    EXPECT_EQ(run.LastReport("distance"), "0");
    EXPECT_EQ(run.LastReport("speed"), "0");
    EXPECT_EQ(run.LastReport("fuel"), "120") << "the tank's fuel at the start";
    EXPECT_EQ(run.LastReport("money"), "0");
    EXPECT_EQ(run.LastReport("bonds"), "0");
    EXPECT_EQ(run.LastReport("seated"), "false");
    EXPECT_EQ(run.LastReport("holding"), "none");
    EXPECT_TRUE(run.LastReport("pointing"));
    // The bar lies at (-2.2, -1) from the start.
    ASSERT_TRUE(run.LastReport("range GoldBar"));
    EXPECT_NEAR(std::stod(*run.LastReport("range GoldBar")), 2.417, 0.01);
    ASSERT_TRUE(run.LastReport("inventory"));
    EXPECT_TRUE(std::regex_match(*run.LastReport("inventory"), std::regex(R"(\{"slotsCount":6,.*\})")))
        << *run.LastReport("inventory");
    EXPECT_TRUE(std::regex_match(run.LastReport("objects").value_or(""), std::regex("[1-9][0-9]*")));
    EXPECT_TRUE(std::regex_match(run.LastReport("memory").value_or(""), std::regex("[1-9][0-9]*")));
    EXPECT_EQ(run.LastReport("scene"), "Game");
}

// Straight behind and high overhead: the yaw turns the short way round and the pitch stops at
// the controller's limit (80 degrees up), where the aim counts as done.
TEST_F(ScriptedGame, AimTurnsTheShortWayAndStopsAtThePitchLimit) {
    auto run = Play({"wait-scene Game", "wait 10", "aim 0 50 -1", "report player", "quit"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_TRUE(run.Printed("script: aimed at 0 50 -1")) << run.Text();
    float yaw = 0, pitch = 0;
    ASSERT_EQ(
        std::sscanf(run.LastReport("player").value_or("").c_str(), "0 0.5 0 yaw %f pitch %f", &yaw, &pitch),
        2)
        << run.Text();
    EXPECT_NEAR(std::abs(yaw), 180.0f, 0.05f);
    EXPECT_NEAR(pitch, -80.0f, 0.05f);
}

TEST_F(ScriptedGame, FailuresSayWhatTheyFoundAndTheRunGoesOn) {
    auto run = Play({"wait-scene Game", "aim Nowhere", "wait-until seated 3", "wait-until range Nowhere<=1 2",
                     "report welded Coal Pile", "echo done", "quit"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Printed("script: error: aim: there is no object named 'Nowhere'")) << run.Text();
    EXPECT_TRUE(run.Printed("script: error: wait-until: seated: not met within 3 frames (seated false)"))
        << run.Text();
    EXPECT_TRUE(
        run.Printed("script: error: wait-until: range Nowhere<=1: not met within 2 frames (there is no "
                    "object named 'Nowhere')"))
        << run.Text();
    EXPECT_TRUE(
        run.Printed("script: error: report: cannot report welded: there is no object named 'Coal Pile'"))
        << run.Text();
    EXPECT_TRUE(run.Printed("script: done")) << run.Text();
}

// The clock set just before nightfall: one five-second step later night has fallen; a time off
// the five-minute marks is refused.
TEST_F(ScriptedGame, TheClockSetBefore2100FallsIntoNightAtTheNextStep) {
    auto run = Play({"wait-scene Game", "wait 2", "report clock", "clock 20:55", "report night", "wait-until night 400",
                     "report clock", "clock 20:57", "quit"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(run.LastReport("night").value_or(""), "false") << run.Text();
    EXPECT_TRUE(run.Printed("script: report clock 07:00 day")) << run.Text();
    EXPECT_TRUE(std::regex_match(run.LastReport("clock").value_or(""),
                                 std::regex("21:00 night (Default|FullMoon|BloodMoon)")))
        << run.Text();
    EXPECT_TRUE(run.Printed("script: error: clock: needs a time of day HH:MM on a five-minute mark, such as 20:55")) << run.Text();
}

} // namespace

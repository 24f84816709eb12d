// A village bank through the real binary, headless, seed 5: the first village is laid with its
// bank; the bank zombie is killed and drops exactly one note with the code; the dial is turned to
// each digit of the code (after two stray ones) and let go, the vault opens once, and a gold bar
// inside can be taken in hand. The code is drawn by the seed, so a first run reads it off the
// note and the second, with the same seed, types it.
#include "tests/support/StokerProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::Add;
using test_support::Script;

// Into the first village's bank and the bank zombie killed at its door.
Script ToTheBankAndKillItsZombie() {
    return {"wait-scene Game",          "wait-until exists Vault Wall 900", "bank.goto",
            "wait 10",                  "report notes",                      "bank.kill",
            "wait-until notes>=1 60",   "wait 60",                           "report notes",
            "report note",              "report vault-open"};
}

using BankThroughTheBinary = test_support::StokerScenario;

TEST_F(BankThroughTheBinary, TheBankZombiesNoteOpensTheVaultOnceAndItsGoldCanBeTaken) {
    Script first = ToTheBankAndKillItsZombie();
    first.push_back("quit");
    const test_support::StokerRun read = Play(first, 120);
    ASSERT_FALSE(read.timedOut) << read.Text();
    ASSERT_EQ(read.exitCode, 0) << read.Text();
    EXPECT_TRUE(read.Errors().empty()) << read.Text();
    EXPECT_EQ(read.Reports("notes"), (std::vector<std::string>{"0", "1"})) << read.Text();
    const std::string code = read.LastReport("note").value_or("");
    ASSERT_EQ(code.size(), 4u) << read.Text();
    for (char c : code)
        ASSERT_TRUE(c >= '0' && c <= '9') << code;
    EXPECT_EQ(read.LastReport("vault-open"), "false");

    // A fresh store: the first run's note, a world item like any other, was kept at its quit.
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    Script second = ToTheBankAndKillItsZombie();
    std::string dial = "bank.dial 9 9";
    for (char c : code)
        dial += std::string(" ") + c;
    Add(second, {dial, "report typed", "wait-until vault-open 5", "wait 150", "report vault-openings",
                 // Through the doorway to the nearest bar, and up into the hands.
                 "aim Vault Doorway", "key-down W", "wait-until range Vault Doorway<=0.4 300", "key-up W",
                 "aim GoldBar", "key-down W", "wait-until range GoldBar<=1.1 300", "key-up W", "wait 5",
                 "aim GoldBar", "wait-until pointing GoldBar 10", "click 0", "wait-until holding GoldBar 10",
                 "report holding", "report notes", "quit"});
    const test_support::StokerRun run = Play(second, 120);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_EQ(run.LastReport("note"), code) << "the same seed draws the same code";
    EXPECT_EQ(run.LastReport("typed"), code) << "the window keeps the last four digits";
    EXPECT_EQ(run.LastReport("vault-openings"), "1") << run.Text();
    EXPECT_EQ(run.LastReport("holding"), "GoldBar") << run.Text();
    EXPECT_EQ(run.Reports("notes"), (std::vector<std::string>{"0", "1", "1"})) << "one note, however long it lies";
}

} // namespace

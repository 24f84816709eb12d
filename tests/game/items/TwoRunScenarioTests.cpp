// Two runs of the real game on one data directory: what the first run picked up and dropped is
// where it was in the second, whether the first ended with a quit or was killed after a pause.
#include "tests/support/StokerProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun : test_support::StokerRun {
    // The last dump's inventory record.
    std::string Inventory() const {
        std::string found;
        for (auto& l : lines)
            if (l.rfind("script: inventory {", 0) == 0)
                found = l.substr(std::string("script: inventory ").size());
        return found;
    }
    struct Item {
        std::string id;
        float x, y, z;
    };
    // The world items of the last dump.
    std::vector<Item> WorldItems() const {
        std::vector<Item> items;
        for (auto& l : lines) {
            if (l.rfind("script: inventory {", 0) == 0) items.clear();
            if (l.rfind("script: world-item ", 0) != 0) continue;
            std::istringstream in(l.substr(std::string("script: world-item ").size()));
            Item item;
            in >> item.id >> item.x >> item.y >> item.z;
            items.push_back(item);
        }
        return items;
    }
    // The last "report NAME" text.
    std::string LastReport(const std::string& name) const {
        const std::string prefix = "script: report " + name + " ";
        std::string found;
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) found = l.substr(prefix.size());
        return found;
    }
    std::vector<std::string> PickedUp() const {
        std::vector<std::string> ids;
        for (auto& l : lines)
            if (l.rfind("script: picked up ", 0) == 0)
                ids.push_back(l.substr(std::string("script: picked up ").size()));
        return ids;
    }
};

// Runs stoker headless with a script over `dataDir`. When `killAt` is given, the process is
// killed with SIGKILL as soon as it prints "script: <killAt>".
GameRun RunStoker(const fs::path& dataDir, const std::vector<std::string>& script,
                  const std::string& killAt = "") {
    static int counter = 0;
    const fs::path scriptPath = dataDir.parent_path() / (dataDir.filename().string() + "-script" +
                                                         std::to_string(counter++) + ".txt");
    test_support::WriteScript(scriptPath, script);
    test_support::StokerRun run = test_support::RunStoker(
        STOKER_BINARY, {{"--headless", "--seconds", "900", "--seed", "5", "--data-dir", dataDir.string(),
                         "--script", scriptPath.string()},
                        killAt});
    fs::remove(scriptPath);
    if (run.timedOut) ADD_FAILURE() << "stoker did not finish";
    GameRun game;
    static_cast<test_support::StokerRun&>(game) = std::move(run);
    game.killed = game.killed && !game.timedOut;
    return game;
}

class TwoRunScenario : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir =
            fs::temp_directory_path() / ("stoker-inventory-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    // Picks three items up, drops one unit of the first slot, lets it land and reports.
    static std::vector<std::string> FirstRun() {
        return {"wait-scene Game",  "wait 10",  "inventory.pickup 3",
                "inventory.drop 0", "wait 120", "inventory.dump"};
    }

    // The second run finds the first run's last report again.
    void ExpectSecondRunMatches(const GameRun& first) {
        GameRun second = RunStoker(dataDir, {"wait-scene Game", "wait 2", "inventory.dump", "quit"});
        ASSERT_EQ(second.exitCode, 0) << second.Text();
        EXPECT_EQ(second.Inventory(), first.Inventory()) << second.Text();
        auto before = first.WorldItems(), after = second.WorldItems();
        ASSERT_EQ(after.size(), before.size()) << second.Text();
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].id, before[i].id);
            EXPECT_NEAR(after[i].x, before[i].x, 0.05f);
            EXPECT_NEAR(after[i].y, before[i].y, 0.05f);
            EXPECT_NEAR(after[i].z, before[i].z, 0.05f);
        }
    }

    static void ExpectFirstRunDidItsWork(const GameRun& first) {
        auto picked = first.PickedUp();
        ASSERT_EQ(picked.size(), 3u) << first.Text();
        for (auto& id : picked)
            EXPECT_NE(first.Inventory().find(id), std::string::npos) << id;
        ASSERT_EQ(first.WorldItems().size(), 1u) << "the dropped unit lies in the world\n" << first.Text();
    }

    fs::path dataDir;
};

TEST_F(TwoRunScenario, WhatTheFirstRunPickedUpAndDroppedIsThereAfterAQuit) {
    auto script = FirstRun();
    script.push_back("quit");
    GameRun first = RunStoker(dataDir, script);
    ASSERT_EQ(first.exitCode, 0) << first.Text();
    ExpectFirstRunDidItsWork(first);
    ExpectSecondRunMatches(first);
}

TEST_F(TwoRunScenario, WhatTheFirstRunPickedUpAndDroppedIsThereAfterAKillFollowingAPause) {
    auto script = FirstRun();
    script.insert(script.end(), {"pause", "echo ready to be killed", "wait 10000000"});
    GameRun first = RunStoker(dataDir, script, "ready to be killed");
    ASSERT_TRUE(first.killed) << first.Text();
    ExpectFirstRunDidItsWork(first);
    ExpectSecondRunMatches(first);
}

// The bag's contents and the canteen's level are the items' own state, stored inside the
// inventory record: a second run finds them as the first left them.
TEST_F(TwoRunScenario, ABagsContentsAndACanteensLevelAreThereInTheNextRun) {
    // The starting bandages and shovel fill slots 0 and 1; the bag and the canteen land in 2 and 3.
    GameRun first = RunStoker(dataDir, {"wait-scene Game", "wait 10", "inventory.take BackpackWorldItem",
                                        "inventory.take CanteenWorldItem", "items.pack 2 0", "items.water 3 25",
                                        "report slots", "report inventory", "quit"});
    ASSERT_EQ(first.exitCode, 0) << first.Text();
    const std::string slots = first.LastReport("slots");
    ASSERT_EQ(first.PickedUp().size(), 2u) << first.Text();
    // Bandage, shovel, backpack and canteen kind IDs, as the assets give them.
    const std::string bandage = "3857e9b7-ce1d-4464-8557-ad70e42bd43b";
    EXPECT_NE(slots.find(bandage + " x2 | "), std::string::npos) << slots;
    EXPECT_NE(slots.find("bag [" + bandage + " x1, -, -, -, -]"), std::string::npos) << slots;
    EXPECT_NE(slots.find("water 25/100"), std::string::npos) << slots;

    GameRun second = RunStoker(dataDir, {"wait-scene Game", "wait 2", "report slots", "report inventory", "quit"});
    ASSERT_EQ(second.exitCode, 0) << second.Text();
    EXPECT_EQ(second.LastReport("slots"), slots);
    EXPECT_EQ(second.LastReport("inventory"), first.LastReport("inventory"));
    // The level, a text two strings deep in the record (inventory, slot, item record).
    EXPECT_NE(second.LastReport("inventory").find(R"(InstanceSpecificData\\\": \\\"25\\\")"), std::string::npos)
        << "the level is in the record: " << second.LastReport("inventory");
}

} // namespace

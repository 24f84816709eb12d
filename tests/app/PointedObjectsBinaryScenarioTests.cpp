// Shopping, taking, a chest and a bandage, played through the real binary as a person plays it:
// keys and the mouse only (with the debug key P for money and the scripted advertisement), in the
// "Game" scene, on a fresh data directory. The shelves, the revolver, the chest and the bandage
// stand by the start (content/EconomyContent.cpp, content/WorldObjectsContent.cpp).
#include "tests/support/StokerProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::Add;
using test_support::Script;


// Walk toward `name` until within `metres` of it, then point at it from there.
Script WalkUpTo(const std::string& name, const std::string& metres) {
    return {"aim " + name, "key-down W", "wait-until range " + name + "<=" + metres + " 300", "key-up W", "wait 5",
            "aim " + name, "wait-until pointing " + name + " 10"};
}

// The count of the first stack of the kind `id` in a reported inventory record.
int StackOf(const std::string& record, const std::string& id) {
    const std::size_t at = record.find(id);
    const std::size_t count = at == std::string::npos ? at : record.rfind("Count", at);
    if (count == std::string::npos) return -1;
    const std::size_t digits = record.find_first_of("0123456789", count);
    return digits == std::string::npos ? -1 : std::stoi(record.substr(digits));
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class PointedObjectsThroughTheBinary : public test_support::StokerScenario {};

TEST_F(PointedObjectsThroughTheBinary, BuyOncePerPressTakeTheRevolverOpenAChestAndHealWithABandage) {
    constexpr const char* kShelf = "Store Shelf TurretAmmoBox";
    constexpr const char* kAmmoBoxId = "93338877-b41d-40e3-95d2-cf6d2c58f19c";
    constexpr const char* kBandageId = "3857e9b7-ce1d-4464-8557-ad70e42bd43b";
    Script s = {"wait-scene Game", "wait 30", "key-tap P", "wait 2", "report money"};
    // Two presses of E at the shelf: each buys one box (the shelf's own interaction and the buy
    // prompt hear the same key), and the boxes are picked up from the grass.
    Add(s, WalkUpTo(kShelf, "1.6"));
    Add(s, {"key-tap E", "wait 5", "report money", "key-tap E", "wait 5", "report money", "wait 60",
            "inventory.pickup 2", "report inventory"});
    // The revolver on the grass, taken with E onto the tool bar.
    Add(s, WalkUpTo("RevolverPickup", "1.2"));
    Add(s, {"report tools", "key-tap E", "wait-until gone RevolverPickup 10", "report tools"});
    // The chest: E asks for an advertisement, watched to the end, and the chest opens. A step to
    // the right first, as a player would side-step: straight from where the revolver lay, the walk
    // can come up against something in its way and stop there.
    Add(s, {"aim LootChest", "key-down D", "wait 15", "key-up D"});
    Add(s, WalkUpTo("LootChest", "1.5"));
    Add(s, {"wait-until ads-ready 600", "ad.next complete", "key-tap E", "wait-until opened LootChest 600",
            "report opened LootChest", "report ads-shown"});
    // Hurt, then the bandages held on the hot bar with the left button: two heals of 25.
    Add(s, {"damage 60", "report health", "hold Bandage", "mouse-down 0", "wait-until health>=95 300",
            "mouse-up 0", "wait 5", "report health", "report inventory", "quit"});

    test_support::StokerRun run = Play(s);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();

    // Money: 100, then one box of 50 per press.
    std::vector<std::string> money;
    for (const std::string& l : run.lines)
        if (l.rfind("script: report money ", 0) == 0) money.push_back(l.substr(21));
    EXPECT_EQ(money, (std::vector<std::string>{"100", "50", "0"})) << run.Text();
    // Both boxes in the inventory (the first report), none lost or doubled.
    std::string firstInventory;
    for (const std::string& l : run.lines)
        if (l.rfind("script: report inventory ", 0) == 0 && firstInventory.empty()) firstInventory = l;
    EXPECT_EQ(Count(firstInventory, kAmmoBoxId), 2) << firstInventory;
    EXPECT_EQ(StackOf(firstInventory, kBandageId), 3) << firstInventory;

    std::vector<std::string> tools;
    for (const std::string& l : run.lines)
        if (l.rfind("script: report tools ", 0) == 0) tools.push_back(l.substr(21));
    EXPECT_EQ(tools, (std::vector<std::string>{"shovel sack", "shovel sack revolver"})) << run.Text();

    EXPECT_EQ(run.LastReport("opened LootChest"), "true") << run.Text();
    EXPECT_EQ(run.LastReport("ads-shown"), "1") << run.Text();

    // Healed from the hurt value by exactly two bandages, each taken from the stack of three.
    std::vector<double> health;
    for (const std::string& l : run.lines)
        if (l.rfind("script: report health ", 0) == 0) health.push_back(std::stod(l.substr(22)));
    ASSERT_EQ(health.size(), 2u) << run.Text();
    EXPECT_LT(health[0], 50.0);
    EXPECT_DOUBLE_EQ(health[1], health[0] + 50.0) << run.Text();
    EXPECT_EQ(StackOf(run.LastReport("inventory").value_or(""), kBandageId), 1) << "one bandage of three left";
}

} // namespace

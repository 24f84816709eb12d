// The fight at the train, played through the real binary with keys and the mouse: the automatic
// turret on the rear platform shoots a zombie that comes at the train, the player shoots another
// with the revolver, reloads, and finishes a third with the shovel; then the manned turret is
// taken, aimed to its limits, fired from its ammunition boxes and left; and the loot sack stores
// and gives back a gold bar.
//
// Spots from the scene's layout (content/TrainContent.cpp, content/WeaponsContent.cpp): the
// locomotive stands at x -5 facing +z; the automatic turret guards about 4 m either side of its
// rear half (x -9 to -1, z -9 to 2), so the player's start (0 0 0) is outside it. The tool bar
// starts with the shovel's and the sack's buttons (keys 1 and 2).
#include "tests/support/StokerProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using test_support::Add;
using test_support::Script;

// One shot: the crosshair on the zombie's hips, a click, and the revolver's rate waited out.
Script Shoot(const std::string& zombie) {
    return {"aim " + zombie + " Hips", "click 0", "wait 40"};
}

using WeaponsThroughTheBinary = test_support::StokerScenario;

TEST_F(WeaponsThroughTheBinary, TheTurretTheRevolverAndTheShovelEachKillAZombieAndTheRoundsAddUp) {
    Script s = {"wait-scene Game", "wait 30",
                // The revolver, as picking it up gives it: the item on the hot bar and its
                // button on the tool bar (key 3).
                "give Special/Revolver", "toolbar.add Revolver", "hold Revolver", "key-tap Alpha3", "wait 2",
                "report tool Revolver", "report loaded", "report revolver-ammo",
                // At the train's rear: the turret's.
                "zombie -3 0.6 -8 Zombie A", "wait-until dead Zombie A 600", "report dead Zombie A",
                "report loaded",
                // Coming at the player from ahead: three rounds in its body.
                "zombie 3 0.6 14 Zombie B", "wait 30"};
    for (int i = 0; i < 3; ++i)
        Add(s, Shoot("Zombie B"));
    Add(s, {"wait-until dead Zombie B 60", "report dead Zombie B", "report loaded", "report revolver-ammo",
            // A reload takes from the reserve only what the cylinder has room for.
            "key-tap R", "wait 30", "report loaded", "wait-until loaded>=6 120", "report loaded", "report revolver-ammo",
            // The spade for the third, swung while the button is held.
            "hold Shovel", "key-tap Alpha1", "wait 2", "report tool Shovel", "report tool Revolver",
            "zombie 2 0.6 8 Zombie C", "wait-until range Zombie C<=2.2 600", "aim Zombie C Hips", "mouse-down 0",
            "wait-until dead Zombie C 400", "mouse-up 0", "report dead Zombie C", "report alive",
            // The revolver's rounds travelled with its item.
            "hold Revolver", "wait 2", "report loaded", "report revolver-ammo", "quit"});

    test_support::StokerRun run = Play(s, 120);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_EQ(run.Reports("tool Revolver"), (std::vector<std::string>{"true", "false"})) << run.Text();
    EXPECT_EQ(run.Reports("tool Shovel"), std::vector<std::string>{"true"}) << run.Text();
    for (const char* zombie : {"Zombie A", "Zombie B", "Zombie C"})
        EXPECT_EQ(run.Reports(std::string("dead ") + zombie), std::vector<std::string>{"true"}) << zombie;
    // Six loaded at the start and after the turret's kill; three after three shots; the reload
    // clicks in at the end of its rattle, not before; six again, with three left in reserve.
    EXPECT_EQ(run.Reports("loaded"), (std::vector<std::string>{"6", "6", "3", "3", "6", "6"})) << run.Text();
    EXPECT_EQ(run.Reports("revolver-ammo"), (std::vector<std::string>{"6", "6", "3", "3"})) << run.Text();
    EXPECT_EQ(run.Reports("alive"), std::vector<std::string>{"true"});
}

// Onto the train from the right (as the train's own road tests board it), to the turret's
// handles, E to take it; the look input aims it within its limits; the use button fires from the
// boxes beside it, one bullet a shot; C leaves it, and the player walks again.
TEST_F(WeaponsThroughTheBinary, AManTakesTheTurretAimsItToItsLimitsFiresFromItsBoxesAndLeaves) {
    Script s = {"wait-scene Game", "wait 30", "aim -2.0 1.4 -2.6", "key-down W",
                "wait-until range -2.0 0 -2.6<=0.15 300", "key-up W", "aim -4.5 1.9 -2.6", "key-down W",
                "wait-until range Step Right<=1.3 300", "key-tap Space", "wait 10", "wait-until grounded 60",
                "key-tap Space", "wait 10", "wait-until grounded 60", "wait-until range -5 0 -2.6<=0.3 60",
                "key-up W", "report turret-ammo", "aim Turret Controls", "wait-until pointing Turret Controls 10",
                "key-tap E", "wait-until manning 10", "wait 30", "report player", "report turret",
                // A second of fire at five rounds a second.
                "mouse-down 0", "wait 60", "mouse-up 0", "report turret-ammo",
                // Far past both limits, left and up.
                "mouse-move -3000 0", "wait 2", "mouse-move 0 3000", "wait 2", "report turret",
                // Held down on walking: the body stays at the gun.
                "key-down W", "wait 30", "key-up W", "report player",
                "key-tap C", "wait-until not manning 10", "wait 30", "report turret-ammo", "key-down W", "wait 30",
                "key-up W", "report player", "quit"};

    test_support::StokerRun run = Play(s, 60);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    const std::vector<std::string> ammo = run.Reports("turret-ammo");
    ASSERT_EQ(ammo.size(), 3u) << run.Text();
    EXPECT_EQ(ammo[0], "200") << "two boxes of a hundred";
    const int spent = 200 - std::stoi(ammo[1]);
    EXPECT_GE(spent, 5) << run.Text();
    EXPECT_LE(spent, 6) << "one bullet a shot, five shots a second";
    EXPECT_EQ(ammo[2], ammo[1]) << "nothing fired after leaving";
    EXPECT_EQ(run.Reports("turret"), (std::vector<std::string>{"yaw 0 pitch 0", "yaw -75 pitch 25"})) << run.Text();
    // At the gunner's stand behind the gun while manning; walking again after.
    const std::vector<std::string> player = run.Reports("player");
    ASSERT_EQ(player.size(), 3u) << run.Text();
    EXPECT_EQ(player[0].substr(0, 16), "-5.15 1.45 -3.75") << player[0];
    EXPECT_EQ(player[1].substr(0, 16), "-5.15 1.45 -3.75") << "movement is voted off at the gun: " << player[1];
    EXPECT_NE(player[2].substr(0, 16), player[1].substr(0, 16)) << "walking again: " << player[2];
}

// The sack from the tool bar (key 2): Q stores the gold bar pointed at (the nearest one left is
// in a town far down the line), X brings it back in front of the player.
TEST_F(WeaponsThroughTheBinary, TheSackStoresTheGoldBarPointedAtAndGivesItBack) {
    Script s = {"wait-scene Game", "wait 30", "key-tap Alpha2", "wait 2", "report tool Sack", "aim GoldBar",
                "key-down W", "wait-until range GoldBar<=1.5 300", "key-up W", "wait 5", "aim GoldBar", "wait 5",
                "key-tap Q", "wait 5", "report range GoldBar", "look 0 -20", "wait 3", "key-tap X", "wait 10",
                "report range GoldBar", "quit"};
    test_support::StokerRun run = Play(s, 30);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_EQ(run.Reports("tool Sack"), std::vector<std::string>{"true"});
    const std::vector<std::string> range = run.Reports("range GoldBar");
    ASSERT_EQ(range.size(), 2u) << run.Text();
    EXPECT_GT(std::stod(range[0]), 100.0) << "the bar went into the sack";
    EXPECT_LT(std::stod(range[1]), 3.0) << "and came out in front of the player";
}

} // namespace

// Loot welded onto the train and the first run's fuel, played through the real binary as a
// person plays it: keys and the mouse only, in the "Game" scene, on a fresh data directory.
//
// The bare points are spots fixed by the scene's layout (content/TrainContent.cpp): the
// locomotive stands at x -5 facing +z, so its right side (deck, boards, cab wall) is the plane
// x -3.5; the deck's top is at y 1.45, the buffer beam's front at z 5.7, the cab's right wall
// spans z -2 to 0 above the deck, the rear platform's right board z -6.5 to -3.3; the open
// rear of the cab is at z -2.6, with a step on each side.
#include "tests/support/StokerProcess.h"

#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using test_support::Add;
using test_support::Script;

// Walk toward `place` (an object name or "X Y Z") until within `metres` of it, looking at `look`.
Script WalkTo(const std::string& place, const std::string& metres, const std::string& look = "") {
    return {"aim " + (look.empty() ? place : look), "key-down W",
            "wait-until range " + place + "<=" + metres + " 300", "key-up W"};
}

// Onto the train from the right: in line with the right step, a jump onto it and one onto the
// deck inside the open rear of the cab.
Script Board() {
    Script s = WalkTo("-2.0 0 -2.6", "0.15", "-2.0 1.4 -2.6");
    Add(s, {"aim -4.5 1.9 -2.6", "key-down W", "wait-until range Step Right<=1.3 300", "key-tap Space",
            "wait 10", "wait-until grounded 60", "key-tap Space", "wait 10", "wait-until grounded 60",
            "wait-until range -5 0 -2.6<=0.3 60", "key-up W"});
    return s;
}

Script Sit() {
    return {"aim Driver Seat", "key-down W", "wait-until seated 120", "key-up W", "report seated"};
}

// Held against `point` (walking on into it) until it touches the train, kept pressed there for a
// second with every frame's ready state reported, then welded with F where it is.
Script PressAndWeld(const std::string& name, const std::string& point) {
    Script s = {"aim " + point, "key-down W", "wait-until ready-to-weld " + name + " 300"};
    for (int i = 0; i < 60; ++i)
        Add(s, {"wait 1", "report ready-to-weld " + name});
    // The desktop's weld prompt under the crosshair says so.
    Add(s, {"report exists Weld Key", "key-up W", "key-tap F", "wait-until welded " + name + " 10", "wait 10",
            "report aboard " + name});
    return s;
}

std::optional<glm::vec3> Point(const std::string& text) {
    glm::vec3 p;
    if (std::sscanf(text.c_str(), "%f %f %f", &p.x, &p.y, &p.z) != 3) return std::nullopt;
    return p;
}

using TrainThroughTheBinary = test_support::StokerScenario;

// A gold bar against the deck's side, a wheel against the front buffer beam, a chair against the
// cab's wall and a lump of coal against the rear platform's board: each touches the train (and
// stays ready to weld while held there, though the train is many colliders and the chair two),
// F welds it where it is, and after 100 m on the throttle each is still welded, in its place.
TEST_F(TrainThroughTheBinary, LootWeldedAgainstFourPartsOfTheTrainRidesAHundredMetresWhereItWasWelded) {
    Script s = {"wait-scene Game", "wait 30"};
    Add(s, WalkTo("GoldBar", "1.3"));
    Add(s, {"wait 5", "aim GoldBar", "wait-until pointing GoldBar 10", "click 0",
            "wait-until holding GoldBar 10"});
    Add(s, WalkTo("-2.6 0 1.5", "0.3", "-2.6 1.5 1.5"));
    Add(s, PressAndWeld("GoldBar", "-3.5 1.3 1.5"));

    Add(s, WalkTo("Wheel", "1.3"));
    Add(s, {"wait 5", "aim Wheel", "wait-until pointing Wheel 10", "click 0", "wait-until holding Wheel 10"});
    Add(s, WalkTo("-3.2 0 7.2", "0.3", "-3.2 1.5 7.2"));
    Add(s, WalkTo("-4.3 0 7.2", "0.3", "-4.3 1.5 7.2"));
    Add(s, PressAndWeld("Wheel", "-4.3 1.2 5.7"));

    Add(s, WalkTo("Chair", "1.3"));
    Add(s, {"wait 5", "aim Chair", "wait-until pointing Chair 10", "click 0", "wait-until holding Chair 10"});
    Add(s, WalkTo("-2.6 0 -1", "0.3", "-2.6 1.5 -1"));
    Add(s, PressAndWeld("Chair", "-3.5 2.0 -1"));

    // Out round the welded chair to the coal on the grass by the rear platform; the lump gets a
    // name of its own, apart from the stock in the bunker.
    Add(s, WalkTo("-1.8 0 -0.5", "0.3", "-1.8 1.5 -0.5"));
    Add(s, WalkTo("-1.8 0 -3.9", "0.3", "-1.8 1.5 -3.9"));
    Add(s, WalkTo("-2.3 0 -4.0", "0.2", "-2.3 1.5 -4.0"));
    Add(s, {"wait 5", "aim -2.3 0.6 -5", "wait-until pointing Coal 10", "click 0",
            "wait-until holding Coal 10", "label Welded Coal"});
    Add(s, WalkTo("-2.5 0 -5", "0.3", "-2.5 1.5 -5"));
    Add(s, PressAndWeld("Welded Coal", "-3.5 1.6 -5"));

    // Nothing held, nothing welded pointed at: no prompt.
    Add(s, {"aim -1.8 0.5 -3", "wait 2", "report exists Weld Key"});
    // Near the boarding point first: from the coal a straight walk may pass the point by a
    // hand's breadth and walk on, so the player corrects their course on the way.
    Add(s, WalkTo("-2.0 0 -2.6", "0.6", "-2.0 1.4 -2.6"));
    Add(s, Board());
    Add(s, Sit());
    Add(s, {"key-down W", "wait-until distance>=100 1800", "key-up W", "wait-until speed<=0.01 900",
            "report distance"});
    const std::vector<std::string> loot = {"GoldBar", "Wheel", "Chair", "Welded Coal"};
    for (const auto& name : loot)
        Add(s, {"report welded " + name, "report aboard " + name});
    s.push_back("quit");

    test_support::StokerRun run = Play(s);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    EXPECT_EQ(run.LastReport("seated"), "true") << run.Text();
    ASSERT_TRUE(run.LastReport("distance"));
    EXPECT_GE(std::stod(*run.LastReport("distance")), 100.0) << run.Text();

    EXPECT_EQ(run.Reports("exists Weld Key"),
              (std::vector<std::string>{"true", "true", "true", "true", "false"}))
        << "the desktop's weld prompt shows while loot is ready to weld";
    for (const auto& name : loot) {
        const std::vector<std::string> ready = run.Reports("ready-to-weld " + name);
        EXPECT_EQ(ready, std::vector<std::string>(60, "true")) << name << " lost touch while held there";
        EXPECT_EQ(run.LastReport("welded " + name), "true") << name << "\n" << run.Text();
        const std::vector<std::string> aboard = run.Reports("aboard " + name);
        ASSERT_EQ(aboard.size(), 2u) << name << "\n" << run.Text();
        const std::optional<glm::vec3> welded = Point(aboard[0]), after = Point(aboard[1]);
        ASSERT_TRUE(welded && after) << name;
        EXPECT_LT(glm::length(*after - *welded), 0.02f)
            << name << " moved on the train from " << aboard[0] << " to " << aboard[1];
        // Where it was held: against the train's outside, not inside it nor under the deck.
        EXPECT_GE(welded->y, -0.1f) << name << " at " << aboard[0];
        EXPECT_TRUE(welded->x >= 1.5f || welded->z >= 5.7f) << name << " at " << aboard[0];
    }
}

// A lump from the bunker on the rear platform, carried through the open rear of the cab into
// the firebox's mouth.
Script FeedFromTheBunker() {
    Script s = WalkTo("Coal", "1.3");
    Add(s, {"wait 5", "aim Coal", "wait-until pointing Coal 10", "click 0", "wait-until holding Coal 10",
            "aim Firebox", "key-down W", "wait-until not holding 300", "key-up W", "wait 10", "report fuel"});
    return s;
}

// The first run: aboard from the start, two lumps from the bunker top the tank up, then on the
// throttle until the tank runs low; off the seat while the train coasts to a stop, the other
// four lumps into the firebox, and on again. Only the coal stocked on the train is burnt.
TEST_F(TrainThroughTheBinary, AFirstRunOnTheCoalStockedAboardDrivesThreeHundredMetres) {
    Script s = {"wait-scene Game", "wait 30", "report fuel"};
    Add(s, Board());
    for (int i = 0; i < 2; ++i)
        Add(s, FeedFromTheBunker());
    Add(s, Sit());
    Add(s, {"key-down W", "wait-until fuel<=25 2400", "key-up W", "key-tap C", "wait-until not seated 10",
            "wait-until speed<=0.01 900", "report distance"});
    for (int i = 0; i < 4; ++i)
        Add(s, FeedFromTheBunker());
    Add(s, Sit());
    Add(s, {"key-down W", "wait-until distance>=300 2400", "key-up W", "wait-until speed<=0.01 900",
            "report distance", "report fuel", "quit"});

    test_support::StokerRun run = Play(s, 300);
    ASSERT_FALSE(run.timedOut) << run.Text();
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.Errors().empty()) << run.Text();
    // Each lump went into the firebox and added its fuel.
    const std::vector<std::string> fuel = run.Reports("fuel");
    ASSERT_EQ(fuel.size(), 8u) << run.Text();
    EXPECT_EQ(fuel[0], "120") << "the tank's fuel at the start";
    EXPECT_EQ(fuel[2], "200") << "two lumps fill the tank";
    EXPECT_EQ(fuel[1], "160") << "a lump is forty";
    // After the first leg (fuel[3] is the first lump of the stop), each lump adds its forty.
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_NEAR(std::stod(fuel[i]) - std::stod(fuel[i - 1]), 40.0, 0.01) << "lump " << i << "\n"
                                                                             << run.Text();
    ASSERT_TRUE(run.LastReport("distance"));
    EXPECT_GE(std::stod(*run.LastReport("distance")), 300.0) << run.Text();
}

} // namespace

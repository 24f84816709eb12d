// The road of a valuable carried by train and sold, played through the real binary as a person
// plays it: keys and the mouse only, in the "Game" scene, on a fresh data directory. The player
// walks to the gold bar, grabs it, welds it to the side of the deck, grabs a lump of coal, climbs
// onto the train with it and feeds the firebox, sits at the driver's stand, drives to the trading
// table, leaves the train, unwelds the bar, carries it into the sell zone, picks up the money
// sack and quits; a second run reads the stored balance back.
//
// Places are named where the scene names them; the few bare points are spots on the ground or
// in the air to walk or look toward, fixed by the scene's layout: the locomotive stands at
// x -5 with its deck side at x -3.5 and the open rear of its cabin at z -2.6 (content/TrainContent.cpp),
// the trading table at x -2.3, z 30, facing +x (content/EconomyContent.cpp).
#include "tests/support/StokerProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace economy_tests {
namespace {

// Walk toward `place` (an object name or "X Y Z") until within `metres` of it, looking at `look`.
std::vector<std::string> WalkTo(const std::string& place, const std::string& metres,
                                const std::string& look = "") {
    return {"aim " + (look.empty() ? place : look), "key-down W",
            "wait-until range " + place + "<=" + metres + " 300", "key-up W"};
}

std::vector<std::string> FirstRun() {
    std::vector<std::string> script = {"wait-scene Game", "wait 30", "report fuel", "report money"};
    auto add = [&](const std::vector<std::string>& lines) {
        script.insert(script.end(), lines.begin(), lines.end());
    };

    // The gold bar by the cabin, pointed at from a step away and grabbed with the left button.
    add(WalkTo("GoldBar", "1.3"));
    add({"wait 5", "aim GoldBar", "wait-until pointing GoldBar 10", "click 0",
         "wait-until holding GoldBar 10"});
    // Carried against the side of the deck until it touches the train, and welded with F.
    add({"aim -3.5 1.3 -1", "key-down W", "wait-until ready-to-weld GoldBar 300", "key-up W", "key-tap F",
         "wait-until welded GoldBar 10", "report welded GoldBar", "wait 10"});

    // A lump of coal from the pile behind the train.
    add(WalkTo("Coal", "1.3"));
    add({"wait 5", "aim Coal", "wait-until pointing Coal 10", "click 0", "wait-until holding Coal 10"});
    // In line with the right step, then two jumps: onto the step, and onto the deck inside the
    // open rear of the cabin.
    add(WalkTo("-2.0 0 -2.6", "0.15", "-2.0 1.4 -2.6"));
    add({"aim -4.5 1.9 -2.6", "key-down W", "wait-until range Step Right<=1.3 300", "key-tap Space",
         "wait 10", "wait-until grounded 60", "key-tap Space", "wait 10", "wait-until grounded 60",
         "wait-until range -5 0 -2.6<=0.3 60", "key-up W", "report player"});
    // The held coal carried into the firebox's mouth.
    add({"aim Firebox", "key-down W", "wait-until fuel>120 120", "key-up W", "report fuel"});

    // Onto the driver's stand, on the throttle until the bar is nearly level with the table, then
    // off the stand with C while the train coasts to a stop.
    add({"aim Driver Seat", "key-down W", "wait-until seated 120", "key-up W", "report seated"});
    add({"key-down W", "wait-until distance>=19 1200", "key-up W", "key-tap C", "wait-until not seated 10",
         "wait-until speed<=0.01 900", "report distance", "report train"});

    // Out through the cabin's right side, past the step, down onto the grass by the bar.
    add({"aim Step Right", "key-down W", "wait-until range Step Right<=0.5 120", "wait 15", "key-up W",
         "wait 20", "report player"});
    // The bar unwelded with F and grabbed again.
    add({"aim GoldBar", "wait-until pointing GoldBar 10", "key-tap F", "wait-until not welded GoldBar 10",
         "wait 10", "aim GoldBar", "wait-until pointing GoldBar 10", "click 0",
         "wait-until holding GoldBar 10"});
    // Round to the customer's side of the table and into the sell zone: the table pays with a sack.
    add(WalkTo("-0.8 0 26.6", "0.2", "-0.8 2 26.6"));
    add(WalkTo("-0.8 0 30", "0.2", "-0.8 2 30"));
    add({"aim Sell Zone", "key-down W", "wait-until exists Money Sack 200", "key-up W", "report holding"});
    // The sack used with E: its money goes into the wallet.
    add({"aim Money Sack", "wait-until pointing Money Sack 10", "key-tap E", "wait-until money>=50 60",
         "wait-until gone Money Sack 10", "report money", "report objects", "report memory", "quit"});
    return script;
}

class RoadThroughTheBinary : public test_support::StokerScenario {
protected:
    static double Number(const test_support::StokerRun& run, const std::string& what) {
        auto text = run.LastReport(what);
        return text ? std::stod(*text) : -1.0;
    }
};

TEST_F(RoadThroughTheBinary, AGoldBarWeldedToTheTrainIsDrivenToTheTableSoldAndItsMoneyKept) {
    test_support::StokerRun first = Play(FirstRun());
    ASSERT_FALSE(first.timedOut) << first.Text();
    ASSERT_EQ(first.exitCode, 0) << first.Text();
    EXPECT_TRUE(first.Errors().empty()) << first.Text();

    EXPECT_EQ(first.LastReport("welded GoldBar"), "true") << first.Text();
    // The tank starts at 120 of 200 and the coal's fuel adds to it; the drive burns some again.
    const auto fuelReports = [&] {
        std::vector<double> values;
        for (const auto& l : first.lines)
            if (l.rfind("script: report fuel ", 0) == 0) values.push_back(std::stod(l.substr(20)));
        return values;
    }();
    ASSERT_EQ(fuelReports.size(), 2u) << first.Text();
    EXPECT_GT(fuelReports[1], fuelReports[0]) << "the coal never reached the firebox\n" << first.Text();
    EXPECT_EQ(first.LastReport("seated"), "true") << first.Text();
    EXPECT_GE(Number(first, "distance"), 19.0) << first.Text();
    EXPECT_EQ(first.LastReport("holding"), "none") << "the bar went into the zone\n" << first.Text();
    EXPECT_EQ(Number(first, "money"), 50.0) << first.Text();
    EXPECT_GT(Number(first, "objects"), 0.0);
    EXPECT_GT(Number(first, "memory"), 1024.0);

    test_support::StokerRun second = Play({"wait-scene Game", "wait 2", "report money", "quit"});
    ASSERT_EQ(second.exitCode, 0) << second.Text();
    EXPECT_EQ(Number(second, "money"), 50.0) << second.Text();
}

} // namespace
} // namespace economy_tests

// The command line refuses what it cannot use: numbers that are not plain decimals, and script
// files that are missing, directories, devices or too large, before the game touches anything.
#include "app/Runner.h"
#include "content/ScriptCommands.h"
#include "tests/support/StokerProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Parses each option and value pair alone and compares the outcome with the table, then checks
// that accepted values arrive as the right numbers.
TEST(Options, NumbersArePlainDecimalsOrRefused) {
    struct Case {
        const char* option;
        const char* value;
        bool accepted;
    };
    // The largest accepted frame count is the top of the unsigned 64-bit range and the largest
    // seed the top of the 32-bit one; each is paired with a number one higher that must be
    // refused. Clock rows do the same around the end of the day and of the hour, and show that
    // single digits are allowed.
    const std::vector<Case> cases = {
        {"--seconds", "16", true},
        {"--seconds", "2.5", true},
        {"--seconds", ".5", true},
        {"--seconds", "0", true},
        {"--seconds", "0x10", false},
        {"--seconds", "1e3", false},
        {"--seconds", "-1", false},
        {"--seconds", "+5", false},
        {"--seconds", "inf", false},
        {"--seconds", "nan", false},
        {"--seconds", " 5", false},
        {"--seconds", "5.5.5", false},
        {"--seconds", ".", false},
        {"--seconds", "", false},
        {"--seconds", "ten", false},
        {"--frames", "600", true},
        {"--frames", "18446744073709551615", true},
        {"--frames", "18446744073709551616", false}, // one past the largest
        {"--frames", "0x10", false},
        {"--frames", "-3", false},
        {"--frames", "1.5", false},
        {"--frames", "12abc", false},
        {"--seed", "4294967295", true},
        {"--seed", "4294967296", false},
        {"--seed", "-1", false},
        {"--seed", "0x1", false},
        {"--clock", "20:55", true},
        {"--clock", "0:0", true},
        {"--clock", "24:00", false},
        {"--clock", "07:60", false},
        {"--clock", "-1:00", false},
        {"--clock", "2055", false},
        {"--clock", "20:", false},
    };
    for (const auto& c : cases) {
        // All rows share the same assertions, so the trace tells which pair failed.
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        // Declared inside the loop so that a message from an earlier row cannot satisfy the checks
        // of a later one.
        std::string error;
        auto options = app::ParseOptions({c.option, c.value}, error);
        EXPECT_EQ(options.has_value(), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_NE(error.find(c.option), std::string::npos) << error;
            // The quotes matter for the empty value: a search for an empty string would always
            // succeed, while two adjacent quotes must really be in the message.
            EXPECT_NE(error.find(std::string("'") + c.value + "'"), std::string::npos) << error;
        }
    }
    std::string error;
    auto sixteen = app::ParseOptions({"--seconds", "16", "--frames", "0"}, error);
    // Stops the test here on failure, because the lines below dereference the result.
    ASSERT_TRUE(sixteen);
    EXPECT_DOUBLE_EQ(*sixteen->seconds, 16.0);
    // Zero frames is a value in its own right and must come through as 0.
    EXPECT_EQ(*sixteen->frames, 0u);
    auto dusk = app::ParseOptions({"--clock", "20:55"}, error);
    // Both the options and the clock inside them must be present before the hour and minute are
    // read.
    ASSERT_TRUE(dusk && dusk->clock);
    EXPECT_EQ((*dusk->clock)[0], 20);
    EXPECT_EQ((*dusk->clock)[1], 55);
    EXPECT_FALSE(app::ParseOptions({"--script", ""}, error));
    EXPECT_NE(error.find("--script needs a file name"), std::string::npos) << error;
}

using ScriptOption = test_support::StokerScenario;

// Through the binary: a non-zero exit with the reason, quickly, and the data directory never
// made (the game did not start).
TEST_F(ScriptOption, TheBinaryRefusesAScriptItCannotUse) {
    const fs::path dir = Dir();
    const fs::path big = dir / "big.txt";
    // One byte over the limit, the smallest file that must be refused for its size. It is sized
    // from the constant, but the expected message below spells the limit out, so changing
    // kMaxBytes means changing that text too.
    std::ofstream(big) << std::string(content::ScriptRunner::kMaxBytes + 1, '#');
    struct Case {
        std::string path;
        const char* message;
    };
    // Each row fails for a different reason. Reading /dev/zero to its end would never finish, so
    // that row needs the file's kind to be checked before its content.
    const std::vector<Case> cases = {
        {(dir / "missing.txt").string(), "there is no script file"},
        {dir.string(), "is a directory"},
        {"/dev/zero", "is not a regular file"},
        {big.string(), "is larger than 1048576 bytes"},
    };
    // Shared by all rows, so a directory made in one row would also fail the rows after it.
    const fs::path dataDir = DataDir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        test_support::StokerRun run = test_support::RunStoker(
            STOKER_BINARY,
            {{"--headless", "--frames", "5", "--data-dir", dataDir.string(), "--script", c.path}, "", 30});
        EXPECT_FALSE(run.timedOut);
        // The exit code is the same for every row; only the message check below tells the reasons
        // apart.
        EXPECT_EQ(run.exitCode, 2) << run.Text();
        EXPECT_NE(run.Text().find("stoker: --script: "), std::string::npos) << run.Text();
        EXPECT_NE(run.Text().find(c.message), std::string::npos) << run.Text();
        EXPECT_FALSE(fs::exists(dataDir)) << "the game started";
    }
}

// Follows a refused number through the real binary, showing that the parser's error reaches both
// the exit code and the printed text.
TEST_F(ScriptOption, TheBinaryRefusesANumberThatIsNotDecimal) {
    test_support::StokerRun run =
        test_support::RunStoker(STOKER_BINARY, {{"--headless", "--seconds", "0x10"}, "", 30});
    EXPECT_EQ(run.exitCode, 2) << run.Text();
    // Matches the whole sentence, so rewording the message in the parser means updating it here.
    EXPECT_NE(run.Text().find("--seconds needs a non-negative decimal number such as 2.5, got '0x10'"),
              std::string::npos)
        << run.Text();
}

} // namespace

/*
 * Checks the stoker executable from outside, by its exit status and printed text, and
 * app::ParseOptions from inside, by calling it directly. The binary tests share RunStoker, which
 * merges both output streams into one string to search; the option tests start no process and read
 * refusals from the error string they pass in.
 */
#include "app/Runner.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {
struct Result {
    int status;
    std::string out;
};

// The arguments go unquoted into a shell command, so a space separates two of them. A status of -1
// means that the process could not be started or did not exit by itself.
Result RunStoker(const std::string& args) {
    std::string cmd = std::string(STOKER_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) out += buf.data();
    int status = p ? pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
} // namespace

TEST(StokerBinary, HeadlessRunGoesFromBootThroughTheMenuIntoGame) {
    // The process id keeps test processes running at the same time out of each other's data.
    auto dir = std::filesystem::temp_directory_path() / ("stoker-run-" + std::to_string(::getpid()));
    auto r = RunStoker("--headless --seconds 3 --seed 5 --data-dir " + dir.string());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.out;
    // 3 simulated seconds at 60 frames each make the 180 frames.
    EXPECT_NE(r.out.find("180 frames, 3.00 simulated seconds, scene Game"), std::string::npos) << r.out;
}

TEST(StokerBinary, BadOptionsAreRefusedWithUsage) {
    for (const char* bad : {"--frames -3", "--seconds", "--bogus", "--seed x"}) {
        auto r = RunStoker(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.out.find("Usage: stoker"), std::string::npos) << bad;
    }
    auto help = RunStoker("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
}

TEST(Options, ParsesEveryFlag) {
    std::string err;
    auto o = app::ParseOptions({"--headless", "--frames", "10", "--seconds", "2.5", "--data-dir", "/tmp/x", "--seed",
                                "4", "--touch", "--start-game"},
                               err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->touch);
    EXPECT_TRUE(o->startGame);
    EXPECT_EQ(*o->frames, 10u);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(*o->seed, 4u);
}

TEST(Options, AViewIsSixNumbersEyeThenTarget) {
    std::string err;
    auto o = app::ParseOptions({"--view", "-9.5,3.2,6,-5,2.6,0"}, err);
    ASSERT_TRUE(o) << err;
    ASSERT_TRUE(o->view);
    EXPECT_FLOAT_EQ((*o->view)[0], -9.5f);
    EXPECT_FLOAT_EQ((*o->view)[4], 2.6f);
    for (const char* bad : {"1,2,3,4,5", "1,2,3,4,5,6,7", "1,2,x,4,5,6", "1,2,3,4,5,6m", ""}) {
        // Cleared so that the previous case's message cannot satisfy this one.
        err.clear();
        EXPECT_FALSE(app::ParseOptions({"--view", bad}, err)) << bad;
        EXPECT_NE(err.find("--view needs six numbers"), std::string::npos) << bad;
    }
}

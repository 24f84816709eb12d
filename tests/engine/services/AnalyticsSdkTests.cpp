// The analytics stand-in: events kept for the run and written as JSON lines to the open store's
// data directory, and never to the directory the process happens to run in.
#include "engine/services/AnalyticsSdk.h"
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsSdk;
using engine::PlayerPrefs;

// The process works in root/cwd and the store is opened in root/data, so a file written to the
// wrong one of the two is noticed.
class AnalyticsStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsSdk::ResetForTests();
        // The process id keeps two test runs at the same time out of each other's directory. What
        // an earlier run with the same id may have left is removed first.
        root = fs::temp_directory_path() / ("stoker-analytics-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "cwd");
        previous = fs::current_path();
        fs::current_path(root / "cwd");
    }
    void TearDown() override {
        // The order matters: the store is closed before its files go, and the working directory is
        // put back before the directory it points to is removed.
        PlayerPrefs::Close();
        fs::current_path(previous);
        fs::remove_all(root);
        AnalyticsSdk::ResetForTests();
    }
    // A file that does not exist counts as 0 lines, since the stream fails at the first read.
    static int Lines(const fs::path& file) {
        std::ifstream in(file);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            ++n;
        return n;
    }
    fs::path root, previous;
};

TEST_F(AnalyticsStandIn, AnEventGoesToTheOpenStoresDirectoryAndNowhereWithoutOne) {
    PlayerPrefs::Close();
    AnalyticsSdk::LogEvent("Distance_reached", "kilometer", 1);
    ASSERT_EQ(AnalyticsSdk::SentEvents().size(), 1u) << "kept for the run";
    EXPECT_FALSE(fs::exists(root / "cwd" / "analytics-events.jsonl")) << "not where the process runs";

    // The fixture created only root/cwd, so Open() makes the data directory itself.
    ASSERT_TRUE(PlayerPrefs::Open(root / "data"));
    AnalyticsSdk::LogEvent("Distance_reached", "kilometer", 2);
    AnalyticsSdk::LogEvent("Sit_in_train");
    // Two lines for three events: the one logged while no store was open stays in memory and is
    // not written later.
    EXPECT_EQ(Lines(root / "data" / "analytics-events.jsonl"), 2);
    EXPECT_EQ(AnalyticsSdk::SentEvents().size(), 3u);
    EXPECT_FALSE(fs::exists(root / "cwd" / "analytics-events.jsonl"));
}

} // namespace

// Two runs of the real game on one data directory: what the first run picked up and dropped is
// where it was in the second, whether the first ended with a quit or was killed after a pause.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    std::vector<std::string> lines;
    bool killed = false;
    int exitCode = -1;

    std::string Text() const {
        std::string s;
        for (auto& l : lines)
            s += l + "\n";
        return s;
    }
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
    std::vector<std::string> PickedUp() const {
        std::vector<std::string> ids;
        for (auto& l : lines)
            if (l.rfind("script: picked up ", 0) == 0)
                ids.push_back(l.substr(std::string("script: picked up ").size()));
        return ids;
    }
};

// Runs stoker headless with a script over `dataDir`. When `killAt` is given, the process is
// killed with SIGKILL as soon as it prints "script: <killAt>". A run that never ends is killed
// after a generous bound so the suite cannot hang.
GameRun RunStoker(const fs::path& dataDir, const std::vector<std::string>& script,
                  const std::string& killAt = "") {
    static int counter = 0;
    const fs::path scriptPath = dataDir.parent_path() / (dataDir.filename().string() + "-script" +
                                                         std::to_string(counter++) + ".txt");
    {
        std::ofstream out(scriptPath);
        for (auto& line : script)
            out << line << "\n";
    }
    int fds[2];
    if (pipe(fds) != 0) return {};
    const std::string dir = dataDir.string(), path = scriptPath.string();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(STOKER_BINARY, STOKER_BINARY, "--headless", "--seconds", "900", "--seed", "5", "--data-dir",
              dir.c_str(), "--script", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    GameRun run;
    std::string pending;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool open = true;
    while (open) {
        pollfd p{fds[0], POLLIN, 0};
        int ready = poll(&p, 1, 500);
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "stoker did not finish";
            break;
        }
        if (ready <= 0) continue;
        char buf[4096];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            run.lines.push_back(pending.substr(0, eol));
            pending.erase(0, eol + 1);
            if (!killAt.empty() && run.lines.back() == "script: " + killAt) {
                kill(pid, SIGKILL);
                open = false;
            }
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove(scriptPath);
    return run;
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

} // namespace

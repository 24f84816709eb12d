#pragma once

// Runs the real game binary for end-to-end tests: headless, with a script (see
// content/ScriptCommands.h), its output read line by line.
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// A script for `--script`, one command a line; Add appends a piece of one to it.
using Script = std::vector<std::string>;
inline void Add(Script& script, const Script& lines) { script.insert(script.end(), lines.begin(), lines.end()); }

struct StokerRun {
    std::vector<std::string> lines; // stdout and stderr, as printed
    bool killed = false;            // ended by SIGKILL (the test's or the time bound's)
    bool timedOut = false;
    int exitCode = -1; // when it exited

    std::string Text() const;
    // The text after "script: report WHAT " in the last such line.
    std::optional<std::string> LastReport(const std::string& what) const;
    // The text after "script: report WHAT " of every such line, in order.
    std::vector<std::string> Reports(const std::string& what) const;
    // Every "script: error: ..." line.
    std::vector<std::string> Errors() const;
    bool Printed(const std::string& line) const;
};

struct StokerCall {
    std::vector<std::string> args; // the command line after the binary
    // Kill the game with SIGKILL as soon as it prints "script: <killAt>".
    std::string killAt;
    // A run that never ends is killed after this many seconds, so no suite can hang.
    int timeoutSeconds = 180;
};

StokerRun RunStoker(const std::string& binary, const StokerCall& call);

// Writes `lines` to a new file `path` (one command per line).
void WriteScript(const std::filesystem::path& path, const std::vector<std::string>& lines);

// A test that plays the binary over its own temporary folder (removed afterwards): scripts are
// written there and the game keeps its store in DataDir(). The binary is the one the test target
// names in STOKER_BINARY.
class StokerScenario : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path DataDir() const { return dir_ / "data"; }
#ifdef STOKER_BINARY
    // Runs the script headless, seed 5, over DataDir(), bounded by `seconds` of game time.
    StokerRun Play(const std::vector<std::string>& script, int seconds = 120) {
        return RunStoker(STOKER_BINARY, CallFor(script, seconds));
    }
#endif

private:
    StokerCall CallFor(const std::vector<std::string>& script, int seconds);

    std::filesystem::path dir_;
    int runs_ = 0;
};

} // namespace test_support

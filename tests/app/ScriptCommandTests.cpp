// The script runner of headless sessions: what it refuses to read, how its input commands reach
// the input state the game reads, and how waits and reports speak.
#include "content/ScriptCommands.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/SceneFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Input;
using engine::KeyCode;

// ---- Files that cannot be scripts ----

struct RefusedFile {
    const char* what;
    // Called only when its case is reached, with the fixture's data directory, so the pipe and the
    // oversized file are not made before they are needed.
    std::function<fs::path(const fs::path& dir)> make;
    // A part of the expected error, searched for as a substring, so the path or other words may
    // stand around it.
    const char* message;
};

class ScriptFiles : public testing_support::SceneFixture {};

TEST_F(ScriptFiles, WhatCannotBeAScriptIsRefusedWithAReason) {
    const std::vector<RefusedFile> cases = {
        {"a missing file", [](const fs::path& d) { return d / "none.txt"; }, "there is no script file"},
        {"an empty name", [](const fs::path&) { return fs::path(); }, "there is no script file"},
        {"a directory", [](const fs::path& d) { return d; }, "is a directory"},
        {"an endless device", [](const fs::path&) { return fs::path("/dev/zero"); }, "is not a regular file"},
        {"a pipe",
         [](const fs::path& d) {
             fs::path p = d / "pipe";
             // Nothing ever opens this pipe for writing. A plain blocking open for reading would
             // hang the test, so the refusal has to come without one.
             mkfifo(p.c_str(), 0600);
             return p;
         },
         "is not a regular file"},
        {"a file one byte above the bound",
         [](const fs::path& d) {
             fs::path p = d / "big.txt";
             // The unnamed stream is destroyed at the end of this statement, which writes
             // everything out before the file is loaded.
             std::ofstream(p) << std::string(content::ScriptRunner::kMaxBytes + 1, '#');
             return p;
         },
         "is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        content::ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.Load(c.make(dataDir()).string(), error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ScriptFiles, AFileAtTheBoundIsRead) {
    const fs::path p = dataDir() / "full.txt";
    {
        // The inner block closes the stream, so that the size measured below includes buffered
        // text.
        std::ofstream out(p);
        // The file must come out at exactly kMaxBytes: 2 bytes for the leading "# ", kMaxBytes - 8
        // dashes, 1 newline, and 5 bytes for the quit line.
        std::string comment = "# " + std::string(content::ScriptRunner::kMaxBytes - 2 - 1 - 5, '-') + "\n";
        out << comment << "quit\n";
    }
    ASSERT_EQ(fs::file_size(p), content::ScriptRunner::kMaxBytes);
    content::ScriptRunner runner;
    std::string error;
    EXPECT_TRUE(runner.Load(p.string(), error)) << error;
    // The quit line after the long comment has been read but not yet run, so the script still has
    // work to do.
    EXPECT_FALSE(runner.Finished());
}

// ---- Running commands ----

class ScriptRun : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Input state is static and outlives a test, so a key left down by one test would
        // otherwise show up in the next.
        Input::Reset();
        count = 0.0;
        flag = false;
        // The registry outlives the fixture: the values read statics, never the fixture.
        content::RegisterScriptValue(
            "test-count", [](const std::string&, std::string&) { return std::optional<double>(count); });
        // Has three outcomes: true or false from the flag, or, for the subject "broken", an empty
        // optional with the reason in why. The last one lets tests reach the error path of waits
        // and reports.
        content::RegisterScriptState("test-flag", [](const std::string& subject, std::string& why) {
            if (subject == "broken") {
                why = "the flag is broken";
                return std::optional<bool>();
            }
            return std::optional<bool>(flag);
        });
    }
    void TearDown() override {
        Input::Reset();
        SceneFixture::TearDown();
    }

    // Writes the lines to a file and loads that, so tests go through the same reader as real
    // scripts. The assertion in here ends only this helper, not the calling test, which goes on
    // with whatever the runner holds.
    void Load(const std::vector<std::string>& lines) {
        const fs::path p = dataDir() / "script.txt";
        std::ofstream out(p);
        for (const auto& l : lines)
            out << l << "\n";
        // Closed by hand because the stream is still in scope when the runner opens the same file;
        // buffered lines would be missing from it.
        out.close();
        std::string error;
        ASSERT_TRUE(runner.Load(p.string(), error)) << error;
    }
    // One frame as the headless runner runs it: the due commands, then the frame. Returns
    // what the script printed meanwhile.
    std::string Tick() {
        testing::internal::CaptureStdout();
        runner.BeforeFrame();
        // The capture ends before the frame runs, so text printed by the frame itself stays out of
        // the result and tests can compare whole strings.
        std::string out = testing::internal::GetCapturedStdout();
        Frame();
        return out;
    }
    // The bound keeps a script that never finishes from hanging the test. Reaching it raises no
    // failure here; the caller notices by the output it misses.
    std::string TickUntilFinished(int bound = 100) {
        std::string out;
        for (int i = 0; i < bound && !runner.Finished(); ++i)
            out += Tick();
        return out;
    }

    content::ScriptRunner runner;
    static inline double count = 0.0;
    static inline bool flag = false;
};

TEST_F(ScriptRun, KeysAndButtonsReachTheInputStateFromTheNextFrame) {
    // Commands run in one go up to a wait, so these lines fall into three ticks: two commands and
    // the wait, then five commands and the wait, then the last tap.
    Load({"key-down W", "mouse-down 1", "wait 1", "key-up w", "mouse-up 1", "key-tap Space", "click",
          "wait 1", "key-tap LeftShift"});
    Tick(); // key-down W, mouse-down 1, then the frame
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Tick(); // key-up (any case), the taps
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A tap is one line but spans two frames: down in this one, up in the next without a further
    // command. A click does the same for button 0.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Tick();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
}

TEST_F(ScriptRun, MouseMovementIsOneFramesLookAxes) {
    Load({"mouse-move 30 -12.5"});
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 30.0f * Input::kMouseAxisScale);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -12.5f * Input::kMouseAxisScale);
    // A bare frame, with no script commands before it, shows that the movement does not carry
    // over.
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(ScriptRun, WaitUntilHoldsTheLaterLinesUntilTheConditionHolds) {
    Load({"wait-until test-count >= 3 10", "echo counted", "wait-until test-flag 5", "echo flagged"});
    std::string out = Tick();
    EXPECT_EQ(out, "script: wait-until test-count >= 3 10\n");
    count = 3;
    out = Tick();
    // The wait's line is not printed again when its condition comes true, and the lines after it
    // run in that same call, up to the next wait that is not met.
    EXPECT_EQ(out, "script: echo counted\nscript: counted\nscript: wait-until test-flag 5\n");
    flag = true;
    EXPECT_EQ(Tick(), "script: echo flagged\nscript: flagged\n");
    EXPECT_TRUE(runner.Finished());
}

TEST_F(ScriptRun, AWaitThatRunsOutSaysWhatItReadAndTheRunGoesOn) {
    // The condition is written without spaces here and with them in the test above; both forms are
    // accepted.
    Load({"wait-until test-count>2 3", "echo after"});
    count = 1.5;
    std::string out = TickUntilFinished();
    EXPECT_NE(out.find("script: error: wait-until: test-count>2: not met within 3 frames (test-count 1.5)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("script: after"), std::string::npos);
}

TEST_F(ScriptRun, AWaitRunsOutAfterExactlyItsFrames) {
    // "not" turns the condition round, so a true flag keeps it unmet. The error still shows the
    // state as read, true, and not the reversed result.
    Load({"wait-until not test-flag 4", "echo after"});
    flag = true;
    int frames = 0;
    std::string out;
    // The limit of 20 ends the loop if the error never comes; the frame count below then fails.
    while (out.find("error") == std::string::npos && frames < 20) {
        out += Tick();
        ++frames;
    }
    // The wait's own frame, then four frames that pass: the fifth call reports.
    EXPECT_EQ(frames, 5) << out;
    EXPECT_NE(out.find("(test-flag true)"), std::string::npos) << out;
}

TEST_F(ScriptRun, ReportsAreOneLineEach) {
    Make("Target");
    Load({"report test-count", "report test-flag", "report exists Target", "report gone Target",
          "report frame", "report memory"});
    // Setting the value after loading is early enough, since a report reads it when its line runs.
    count = 125;
    std::string out = TickUntilFinished();
    EXPECT_NE(out.find("script: report test-count 125\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: report test-flag false\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: report exists Target true\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: report gone Target false\n"), std::string::npos) << out;
    // There is no wait in the script, so this report runs in the first call, before any frame has
    // passed.
    EXPECT_NE(out.find("script: report frame 0\n"), std::string::npos) << out;
    const std::size_t memory = out.find("script: report memory ");
    ASSERT_NE(memory, std::string::npos) << out;
    // The prefix "script: report memory " is 22 characters long, and stod stops reading at the end
    // of the number.
    EXPECT_GT(std::stod(out.substr(memory + 22)), 1000.0) << "a running test holds more than 1 MiB";
}

TEST_F(ScriptRun, NumbersPrintWholeOrWithUpToThreeDecimals) {
    EXPECT_EQ(content::FormatScriptNumber(125.0), "125");
    EXPECT_EQ(content::FormatScriptNumber(201.5), "201.5");
    EXPECT_EQ(content::FormatScriptNumber(0.1234), "0.123");
    // Rounding to three decimals gives a negative zero here, which has to print without its sign.
    EXPECT_EQ(content::FormatScriptNumber(-0.0001), "0");
    EXPECT_EQ(content::FormatScriptNumber(-3.25), "-3.25");
}

TEST_F(ScriptRun, MistakesAreReportedAndTheRunGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Hexadecimal and exponent forms are refused, although the standard conversions such as strtod
    // would take them. In "wait-until test-flag broken 0" the last word is the limit and "broken"
    // the subject; a limit of 0 gives up at once, and the message then names no number of frames.
    const std::vector<Case> cases = {
        {"key-down Hyper", "key-down: unknown key 'Hyper'"},
        {"key-tap", "needs one key name"},
        {"mouse-down 7", "needs a mouse button 0 to 4"},
        {"mouse-move 1", "mouse-move: needs two decimal numbers"},
        {"mouse-move 0x10 2", "mouse-move: needs two decimal numbers"},
        {"wait 0x10", "wait: needs a whole number of frames"},
        {"wait-until test-flag", "needs a condition and a frame limit"},
        {"wait-until test-count>=1e3 10", "'>=' needs a decimal number after it"},
        {"wait-until test-count! 10", "'!' needs '='"},
        {"wait-until flying 10", "wait-until: unknown state 'flying'"},
        {"wait-until altitude>3 10", "unknown value 'altitude'"},
        {"wait-until test-flag broken 0", "wait-until: test-flag broken: not met (the flag is broken)"},
        {"report", "report: needs what to report"},
        {"report weather", "nothing to report called 'weather'"},
        {"report test-flag broken", "report: cannot report test-flag: the flag is broken"},
        {"dance", "unknown command 'dance'"},
    };
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    // Placed after all the faulty lines, so its output appears only if none of them stopped the
    // script.
    lines.push_back("echo still running");
    Load(lines);
    std::string out = TickUntilFinished();
    for (const auto& c : cases)
        EXPECT_NE(out.find(c.error), std::string::npos) << c.line << "\n" << out;
    EXPECT_NE(out.find("script: still running"), std::string::npos) << out;
}

} // namespace

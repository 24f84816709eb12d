#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {
class ScriptRunner;
}

namespace app {

struct Options {
    bool headless = false;
    bool touch = false;
    // Windowed, the menu waits for the player's press; with this the run presses its start
    // button itself as soon as it shows, as a headless run does (screenshots of the game).
    bool startGame = false;
    bool help = false;
    std::optional<double> seconds;
    std::optional<std::uint64_t> frames;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot; // PNG of the last frame (windowed runs only)
    std::string script;     // commands run between frames (headless runs only; see content/ScriptCommands.h)
    // A fixed camera for screenshots: eye x, y, z then the point looked at, in world metres.
    std::optional<std::array<float, 6>> view;
    // The time of day the game's clock starts at (hour, minute), in place of the scene's.
    std::optional<std::array<int, 2>> clock;
};

// Parses the command line; on a bad argument returns none and fills `error`. Numbers are plain
// decimals ("16", "2.5"): a sign, hex, an exponent, words and values beyond the type are refused.
// The script file is only named here; main reads it (content::ScriptRunner::Load) before the
// game starts.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

struct RunSummary {
    std::uint64_t frames = 0;
    double simulatedSeconds = 0;
    std::string scene;
    std::size_t objectsAlive = 0;
};

// Runs the game with no window: fixed 60 Hz frames as fast as they compute, until the bound
// (30 simulated seconds when none is given) or a quit. `script`, when given, runs its commands
// before each frame.
RunSummary RunHeadless(const Options& options, content::ScriptRunner* script = nullptr);
std::string FormatSummary(const RunSummary& summary);

// With --view, once per frame: while the "Game" scene is active, a virtual camera above every
// other holds the main camera at the eye, looking at the target (placed again after a reload).
void HoldFixedView(const Options& options);

// With --clock, once per frame: a clock that has just appeared starts at the time given.
void HoldClockStart(const Options& options);

} // namespace app

/*
 * Turns the command line into an Options value and drives the game from it without a window.
 * ParseOptions reads numbers through strict helpers that refuse a text rather than take part of
 * it. RunHeadless steps the frame loop at a fixed 60 Hz and calls HoldFixedView and HoldClockStart
 * ahead of each step, so what they set is in place when the frame runs. Those two remember in a
 * static reference what they last acted on, which makes repeated calls harmless. The closing
 * summary comes from the engine's own counters, not from counts kept by the loop.
 */
#include "app/Runner.h"

#include "content/Content.h"
#include "content/ScriptCommands.h"
#include "game/journey/TimeManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace app {
namespace {

// Plain decimal digits only (a point too for fractions), so "0x10", "1e3", "-3" or " 5" never
// slip through as some other number than the one meant.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    std::size_t digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && std::is_floating_point_v<T>)
            ++points;
        else
            return false;
    }
    // A lone "." has no digits and "1.2.3" has two points; both stop here, while ".5" goes on to
    // the conversion.
    if (digits == 0 || points > 1) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;
    // A value too big for the type comes back as an error code: 4294967296 for a 32-bit seed is
    // refused, not wrapped to 0. The end check makes sure the whole text was used.
    return ec == std::errc() && p == text.data() + text.size();
}

// Reads the value of `option` into `out`, or explains what was wanted.
template <class T>
bool ParseOptionNumber(const std::string& option, const std::string& text, T& out, std::string& error) {
    if (ParseNumber(text, out)) return true;
    if constexpr (std::is_floating_point_v<T>)
        error = option + " needs a non-negative decimal number such as 2.5, got '" + text + "'";
    else
        error = option + " needs a whole decimal number from 0 to " +
                std::to_string(std::numeric_limits<T>::max()) + ", got '" + text + "'";
    return false;
}

// Six comma-separated decimal numbers, any sign.
bool ParseView(const std::string& text, std::array<float, 6>& out) {
    std::stringstream in(text);
    std::string part;
    std::size_t n = 0;
    while (std::getline(in, part, ',')) {
        // A seventh number is refused before it could be written past the end of the array.
        if (n >= out.size()) return false;
        // ParseNumber refuses signs, so one leading minus is taken off here and put back on the
        // value. "-2.5" gives -2.5; "--2.5" and a lone "-" still fail.
        const bool negative = !part.empty() && part[0] == '-';
        float value = 0.0f;
        if (!ParseNumber(negative ? part.substr(1) : part, value)) return false;
        out[n++] = negative ? -value : value;
    }
    return n == out.size();
}

// "HH:MM", hours 0 to 23 and minutes 0 to 59.
bool ParseClock(const std::string& text, std::array<int, 2>& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    // Only upper limits need checking, since ParseNumber lets no minus through. "20:55" gives 20
    // and 55, "8:5" is taken as 08:05, and "1:2:3" fails because "2:3" is not a number.
    return ParseNumber(text.substr(0, colon), out[0]) && ParseNumber(text.substr(colon + 1), out[1]) &&
           out[0] <= 23 && out[1] <= 59;
}

} // namespace

// Keep this in step with the branches of ParseOptions. The text ends in a newline, so callers
// print it as it is.
std::string UsageText() {
    return "Usage: stoker [options]\n"
           "  --headless        run without a window (also when no display is present)\n"
           "  --seconds N       stop after N simulated seconds\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    keep preferences and saves in DIR\n"
           "  --seed N          seed the random numbers\n"
           "  --touch           use the on-screen touch controls\n"
           "  --start-game      press the menu's start button at once (windowed; headless always does)\n"
           "  --screenshot F    write the last frame as a PNG file F (needs a window)\n"
           "  --view X,Y,Z,TX,TY,TZ  watch the game from a fixed eye looking at a target (metres)\n"
           "  --clock HH:MM     start the game's clock at HH:MM (20:55: night falls five seconds in)\n"
           "  --script F        run the commands in F between frames (headless; for tests)\n"
           "  --help            show this text\n";
}

// Goes through the arguments once, left to right. The first bad one ends the parse, even after
// --help, and a repeated option keeps its last value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves the
        // loop index past it so that it is not parsed as an option itself. The reference a was
        // bound before the index moves, so error texts still name the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--start-game") {
            o.startGame = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            double s;
            if (!value(v) || !ParseOptionNumber(a, v, s, error)) return std::nullopt;
            o.seconds = s;
        } else if (a == "--frames") {
            std::uint64_t f;
            if (!value(v) || !ParseOptionNumber(a, v, f, error)) return std::nullopt;
            o.frames = f;
        } else if (a == "--seed") {
            std::uint32_t s;
            if (!value(v) || !ParseOptionNumber(a, v, s, error)) return std::nullopt;
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) { // never taken as "no directory given": that is the default store
                error = "--data-dir needs a directory, got ''";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
            if (o.script.empty()) {
                error = "--script needs a file name";
                return std::nullopt;
            }
        } else if (a == "--view") {
            std::array<float, 6> pose{};
            if (!value(v)) return std::nullopt;
            if (!ParseView(v, pose)) {
                error = "--view needs six numbers X,Y,Z,TX,TY,TZ, got '" + v + "'";
                return std::nullopt;
            }
            o.view = pose;
        } else if (a == "--clock") {
            std::array<int, 2> time{};
            if (!value(v)) return std::nullopt;
            if (!ParseClock(v, time)) {
                error = "--clock needs a time of day HH:MM such as 20:55, got '" + v + "'";
                return std::nullopt;
            }
            o.clock = time;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

void HoldFixedView(const Options& options) {
    static engine::Ref<engine::GameObject> placed;
    auto* scene = engine::SceneManager::GetActiveScene();
    // The reference turns false once the placed camera is gone with its scene, which lets a
    // reloaded "Game" scene get a new one. Until then this returns early, so cameras don't pile
    // up.
    if (!options.view || placed || !scene || scene->name() != "Game") return;
    const auto& v = *options.view;
    const glm::vec3 eye{v[0], v[1], v[2]}, target{v[3], v[4], v[5]};
    engine::GameObject* go = engine::GameObject::Create("Fixed View");
    go->transform()->SetPosition(eye);
    go->transform()->SetRotation(engine::Quat::LookRotation(target - eye));
    go->AddComponent<engine::VirtualCamera>()->SetPriority(1000);
    placed = go;
}

void HoldClockStart(const Options& options) {
    static engine::Ref<game::TimeManager> started;
    game::TimeManager* clock = game::TimeManager::Instance();
    // Compares the clock itself, not just whether one was set: the same clock is written once, and
    // a new one after a scene load gets the start time again.
    if (!options.clock || !clock || started.Get() == clock) return;
    // Before the clock's first frame, which reads the start time.
    clock->startHour = (*options.clock)[0];
    clock->startMinute = (*options.clock)[1];
    started = clock;
}

RunSummary RunHeadless(const Options& options, content::ScriptRunner* script) {
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr int kMenuFrames = 30; // the run "presses" start after half a second on the menu
    // With --frames alone the time bound is put out of reach, so the frame count decides. With
    // both options, whichever is reached first ends the run.
    double maxSeconds = options.seconds.value_or(options.frames ? 1e18 : 30.0);
    std::uint64_t maxFrames = options.frames.value_or(UINT64_MAX);

    int menuFrames = 0;
    bool startPressed = false;
    // The bounds are tested before a frame runs, so --frames 0 or --seconds 0 steps nothing. The
    // tiny addition counts a time sum that falls short by a rounding error as having reached the
    // bound; without it one extra frame could run.
    while (!engine::Application::isQuitRequested() && engine::Time::frameCount() < maxFrames &&
           engine::Time::unscaledTimeAsDouble() + 1e-9 < maxSeconds) {
        if (script) script->BeforeFrame();
        // The script may just have asked to quit; leaving here keeps another frame from being
        // stepped after that.
        if (engine::Application::isQuitRequested()) break;
        HoldFixedView(options);
        HoldClockStart(options);
        engine::FrameLoop::Step(kFrame);
        auto* scene = engine::SceneManager::GetActiveScene();
        // Frames count only while the menu is the active scene. If the press reports false, the
        // count stays at or above the limit and the press is tried again after the next frame.
        if (!startPressed && scene->name() == "Menu" && ++menuFrames >= kMenuFrames)
            startPressed = content::PressMenuStart();
    }
    RunSummary s;
    s.frames = engine::Time::frameCount();
    s.simulatedSeconds = engine::Time::unscaledTimeAsDouble();
    s.scene = engine::SceneManager::GetActiveScene()->name();
    s.objectsAlive = engine::ObjectTable::LiveCount();
    return s;
}

std::string FormatSummary(const RunSummary& s) {
    char buf[256];
    // Output longer than the buffer is cut at 255 characters, so a very long scene name shortens
    // the line instead of overrunning. The cast matches %llu on platforms where the 64-bit type is
    // unsigned long.
    std::snprintf(buf, sizeof buf, "stoker: %llu frames, %.2f simulated seconds, scene %s, %zu objects alive",
                  static_cast<unsigned long long>(s.frames), s.simulatedSeconds, s.scene.c_str(), s.objectsAlive);
    return buf;
}

} // namespace app

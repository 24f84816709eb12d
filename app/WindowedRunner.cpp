#include "app/WindowedRunner.h"

#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/QualitySettings.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace app {
namespace {
using Clock = std::chrono::steady_clock;

// How long one frame should take at least; zero when the buffer swap already paces it.
Clock::duration FramePeriod() {
    int fps = 0;
    if (engine::QualitySettings::vSyncCount() > 0) {
        // With vsync the swap waits; the refresh-rate cap only bites where it does not
        // (virtual displays), so the loop never spins flat out.
        fps = engine::Window::refreshRate();
    } else if (engine::Application::targetFrameRate() > 0) {
        fps = engine::Application::targetFrameRate();
    }
    if (fps <= 0) return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}
} // namespace

RunSummary RunWindowed(const Options& options, bool& screenshotOk) {
    double maxSeconds = options.seconds.value_or(1e18);
    std::uint64_t maxFrames = options.frames.value_or(UINT64_MAX);
    screenshotOk = options.screenshot.empty();

    bool startPressed = false;
    auto previous = Clock::now();
    float delta = 1.0f / 60.0f; // the first frame has no previous one to measure from
    while (true) {
        auto frameStart = Clock::now();
        engine::Window::PumpEvents();
        HoldFixedView(options);
        HoldClockStart(options);
        engine::FrameLoop::Step(delta);
        // The menu waits for the player to press its start button, unless asked to press it.
        if (options.startGame && !startPressed) {
            auto* scene = engine::SceneManager::GetActiveScene();
            if (scene && scene->name() == "Menu") startPressed = content::PressMenuStart();
        }

        bool last = engine::Application::isQuitRequested() || engine::Time::frameCount() >= maxFrames ||
                    engine::Time::unscaledTimeAsDouble() + 1e-9 >= maxSeconds;
        if (last && !options.screenshot.empty())
            screenshotOk = engine::Window::SaveScreenshot(options.screenshot);
        engine::Window::Present();
        if (last) break;

        auto period = FramePeriod();
        auto due = frameStart + period;
        if (period > Clock::duration::zero() && Clock::now() < due) std::this_thread::sleep_until(due);
        auto now = Clock::now();
        delta = std::chrono::duration<float>(now - previous).count();
        previous = now;
    }
    RunSummary s;
    s.frames = engine::Time::frameCount();
    s.simulatedSeconds = engine::Time::unscaledTimeAsDouble();
    s.scene = engine::SceneManager::GetActiveScene()->name();
    s.objectsAlive = engine::ObjectTable::LiveCount();
    return s;
}

} // namespace app

/*
 * Holds the application's process-wide state and passes quit and pause changes on, first to the
 * frame loop and then to event subscribers. Asking to quit only sets a flag; the callbacks run
 * when RaiseQuit is called.
 */
#include "engine/core/Application.h"

#include "engine/core/FrameLoop.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

// Kept apart from State and atomic because a signal handler writes it.
std::atomic<bool> g_quitRequested{false};

struct State {
    bool quitRaised = false;
    bool paused = false;
    bool editor = false;
    std::string platform = "LinuxPlayer";
    int targetFrameRate = -1;
    Event<> quitting;
    Event<bool> pauseChanged;
};

State& S() {
    static State s;
    return s;
}

// Does nothing but store the flag, as little else is allowed inside a signal handler.
extern "C" void OnQuitSignal(int) { g_quitRequested.store(true); }

} // namespace

void Application::Quit() { g_quitRequested.store(true); }
bool Application::isQuitRequested() { return g_quitRequested.load(); }

void Application::RaiseQuit() {
    auto& s = S();
    if (s.quitRaised) return;
    // Set before the callbacks, so a callback that calls RaiseQuit again returns at once.
    s.quitRaised = true;
    FrameLoop::NotifyQuit();
    s.quitting.Invoke();
}

void Application::SetPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused) return;
    // Stored first, so callbacks that ask isPaused get the new value. Setting the current value
    // again notifies nobody.
    s.paused = paused;
    FrameLoop::NotifyPause(paused);
    s.pauseChanged.Invoke(paused);
}

bool Application::isPaused() { return S().paused; }
bool Application::isEditor() { return S().editor; }
void Application::SetEditor(bool editor) { S().editor = editor; }
std::string Application::platform() { return S().platform; }
void Application::SetPlatform(std::string platform) { S().platform = std::move(platform); }
bool Application::isMobilePlatform() { return S().platform == "Android" || S().platform == "IPhonePlayer"; }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

void Application::InstallSignalHandlers() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

Event<>& Application::quitting() { return S().quitting; }
Event<bool>& Application::pauseChanged() { return S().pauseChanged; }

// Restores the flags and settings only; event subscribers and installed signal handlers stay.
void Application::ResetForTests() {
    g_quitRequested.store(false);
    auto& s = S();
    s.quitRaised = false;
    s.paused = false;
    s.editor = false;
    s.platform = "LinuxPlayer";
    s.targetFrameRate = -1;
}

} // namespace engine

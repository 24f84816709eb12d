#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// The running application: quit, pause, platform. Quit is raised on a normal exit and on
// SIGINT/SIGTERM (the runner turns the signal into a normal quit at a frame boundary).
class Application {
public:
    static void Quit();
    static bool isQuitRequested();
    // The runner calls this once when it ends: components get OnApplicationQuit, then `quitting`.
    static void RaiseQuit();
    // Focus lost / minimised: where a phone would suspend the game.
    static void SetPaused(bool paused);
    static bool isPaused();
    static bool isFocused() { return !isPaused(); }

    // False in the game; a test may set it.
    static bool isEditor();
    static void SetEditor(bool editor);
    // "LinuxPlayer" on the desktop; a test may pose as another platform ("Android").
    static std::string platform();
    static void SetPlatform(std::string platform);
    static bool isMobilePlatform();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Installs SIGINT/SIGTERM handlers that request a quit.
    static void InstallSignalHandlers();

    static Event<>& quitting();
    static Event<bool>& pauseChanged();

    static void ResetForTests();
};

} // namespace engine

#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, the event pump that feeds Input and
// Application, the drawing module and the screen-space overlay (Dear ImGui). Engine and app
// code only; the game never sees the window, it reads Input, Screen and Application.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WindowSettings {
    std::string title = "Stoker";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
};

class Window {
public:
    // Starts the window, its GL context, the overlay and the renderer. False (logged) when
    // any of them fails; nothing is left open then. Stop closes them all.
    static bool Start(const WindowSettings& settings = {});
    static void Stop();
    static bool isOpen();

    // Once per frame, before FrameLoop::Step: writes keys, mouse and wheel into Input, turns
    // focus loss and minimising into Application pause, a close request into Application::Quit,
    // resizes into Screen, and applies Input's cursor lock and visibility to the window.
    static void PumpEvents();
    // Shows the frame drawn by FrameLoop::Step (the renderer draws at its end).
    static void Present();
    // True when buffer swaps wait for the display (vsync took effect).
    static bool vsyncActive();
    // The display's refresh rate in Hz (60 when unknown).
    static int refreshRate();

    // The frame drawn and not yet presented, RGBA, top row first.
    static bool ReadFramePixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // ReadFramePixels written as a PNG file. False (logged) on failure.
    static bool SaveScreenshot(const std::string& path);

    // GL_RENDERER and GL_VERSION of the context, for logs and benchmarks.
    static std::string glDescription();
};

} // namespace engine

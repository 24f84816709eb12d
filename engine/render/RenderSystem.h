#pragma once
// The drawing module: with a window's GL context current it draws every enabled camera at
// the end of each frame (FrameLoop's OnFrameEnd). Without it (headless, tests) nothing is
// drawn and every render component still keeps its state.
#include <functional>

namespace engine {

// Times are CPU time of the drawing thread in milliseconds, so a busy machine does not inflate
// them with time spent waiting for a core.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int meshInstances = 0;
    int outlineInstances = 0;
    int particles = 0;
    double gatherMs = 0;        // walking the scene into draw lists (our code)
    double submitMs = 0;        // uploads and draw calls (mostly the GL driver)
    double overlayMs = 0;       // the whole overlay: its three passes
    double overlayBuildMs = 0;  // of which: ImGui frame and the drawers (our code)
    double overlaySubmitMs = 0; // of which: drawing it (world part and ImGui's GL back end)
};

class RenderSystem {
public:
    // Needs a current OpenGL 3.3 context. Builds the shaders and meshes and registers the
    // module; false (logged) when that fails.
    static bool Start();
    static void Stop();
    static bool running();

    // Draws the scene as it is now into the current frame buffer (the module calls this).
    static void DrawFrame();
    // The overlay in three steps of every DrawFrame. `prepare` runs once the cameras have this
    // frame's pose and before anything is drawn: it builds the overlay's geometry. `world` runs
    // inside the main camera's pass, after the opaque meshes and outlines and before the
    // see-through ones, with the scene's frame buffer bound, blending on and the depth test on
    // (no depth writes), so world-space widgets and texts are hidden by what stands in front of
    // them. `screen` runs last on the window's frame buffer, over the whole finished frame.
    // Any of them may be empty.
    struct OverlayPasses {
        std::function<void()> prepare;
        std::function<void()> world;
        std::function<void()> screen;
    };
    static void SetOverlayPasses(OverlayPasses passes);

    static const RenderStats& lastFrame();
    // CPU time used by the calling thread so far, in milliseconds (the clock of RenderStats).
    static double ThreadCpuMs();
    // The overlay pass reports how its time split (see RenderStats).
    static void NoteOverlayTimes(double buildMs, double submitMs);
};

} // namespace engine

#pragma once
// Screen-space overlay drawing: the UI module (and debug views) register drawers that
// run once per windowed frame with the frame's ImGui draw list. Headless, no drawer runs,
// so everything a drawer computes for state (layout, hit testing) must live elsewhere.
#include <functional>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace engine {

// Overlay geometry that belongs in the scene (world-space canvases and world texts): ImGui
// vertices in overlay pixels and, for each vertex, its depth as the main camera's normalised
// device z (-1 near, 1 far). The window draws it inside the main camera's pass, depth-tested
// against the opaque scene, so walls hide it; the screen-space overlay then draws over it.
// Clip rectangles are not applied to it.
struct WorldOverlay {
    ImDrawList* drawList = nullptr;
    std::vector<float> depth; // one per entry of drawList->VtxBuffer
};

struct OverlayFrame {
    // Drawable size in pixels. ImGui coordinates: origin top-left, y down
    // (engine::Input's mouse position is y up; flip with height - y).
    float width = 0;
    float height = 0;
    ImDrawList* drawList = nullptr; // the frame's background draw list (under any ImGui window)
    ImFont* font = nullptr;         // DejaVu Sans, or ImGui's default font when it is missing
    float fontSize = 0;             // size the font was baked at; AddText scales from it
    // Where world-space widgets go; none (as in tests of the screen-space part) skips them.
    WorldOverlay* world = nullptr;
};

class Overlay {
public:
    using Drawer = std::function<void(OverlayFrame&)>;

    // Drawers run in ascending order (ties keep insertion order). Returns a handle for Remove.
    static int Add(Drawer drawer, int order = 0);
    static void Remove(int handle);
    static void Clear();
    static int Count();

    // True while a window with an ImGui frame exists (false headless).
    static bool Available();

    // Called by the platform layer between ImGui::NewFrame and ImGui::Render.
    static void RunDrawers(OverlayFrame& frame);
    static void SetAvailable(bool available);

    // While set (a full-screen advertisement), the window hands keys, buttons, the pointer and
    // touches to the overlay only: the game reads nothing held and no movement, and the cursor
    // is freed. Everything held is released when it is set.
    static void SetInputCaptured(bool captured);
    static bool InputCaptured();
};

} // namespace engine

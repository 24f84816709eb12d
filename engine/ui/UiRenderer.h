#pragma once
// Draws the canvases and world texts into the overlay's ImGui draw list. Registered as an
// overlay drawer by UiSystem::Start, so it runs in windowed frames only; headless nothing is
// drawn while layout and hit testing go on the same.

namespace engine {

struct OverlayFrame;

struct UiDrawStats {
    int graphics = 0; // graphics that produced geometry
    int texts = 0;
    int skipped = 0; // missing sprites, off-screen or behind the camera, fully transparent
};

class UiRenderer {
public:
    // Runs the UI pass (canvases and layouts), then draws. Needs an ImGui frame in progress.
    static void Draw(OverlayFrame& frame);
    static const UiDrawStats& lastFrame();
};

} // namespace engine

#pragma once

#include <string_view>

namespace engine {

// The on-screen controls of touch play: named virtual buttons and axes.
//
// Widgets write the device side at any time; BeginFrame (run by Input::BeginFrame) latches it
// once per rendered frame, with the same edge rules as keys (see ButtonLatch in Input.h), so
// every reader in a frame sees the same values. State lives here by name, not in the widgets:
// a button hidden and shown again within one frame keeps its held state.
//
// Names the game reads: axes "Horizontal", "Vertical", "Mouse X", "Mouse Y"; buttons "Jump",
// "Sprint", "Grab", "Release", "Shovel", "Revolver", "Store", "Withdraw", "Take", "Buy", "Reload",
// "Weld", "Drop", "Healing", "Leave", "Interact". A name never written reads as released / 0.
//
// Axes come in two kinds, and one name may use both: a level (SetAxis, e.g. the move stick) is
// kept until changed; deltas (AddAxisDelta, e.g. the look pad writing "Mouse X"/"Mouse Y") add
// up until the next BeginFrame, read for that one frame and are then consumed, as mouse movement
// is. A frame's axis value is its level plus the deltas taken at that frame. The look pad should
// write values on the scale of the mouse axes (pixels times Input::kMouseAxisScale).
// Main thread only.
class TouchControls {
public:
    // ---- Device side (widgets, ScriptedInput) ----
    static void SetButton(std::string_view name, bool held);
    static void SetAxis(std::string_view name, float value);
    static void AddAxisDelta(std::string_view name, float delta);
    // Releases every button and sets every level to 0 (the whole set hidden, focus lost).
    static void ReleaseAll();

    // ---- Frame ----
    // Input::BeginFrame calls this; call it directly only where Input's frame is not run.
    static void BeginFrame();
    static void Reset();

    // ---- Reader side ----
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name); // pressed this frame
    static bool GetButtonUp(std::string_view name);
    static bool AnyButtonDown(); // any named button pressed this frame
    static float GetAxis(std::string_view name);
};

} // namespace engine

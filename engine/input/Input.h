#pragma once

#include "engine/input/KeyCode.h"

#include <array>
#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// Edge bookkeeping for one button, shared by keys and touch buttons.
//
// The device side calls Write whenever its held state changes, at any time; Latch runs once per
// rendered frame and fixes what readers see until the next Latch. Rules:
// - down is true in the first frame the button reads held, up in the first frame it reads
//   released; held is true from the down frame to the frame before the up frame.
// - A press and release that both happen between two latches read as a one-frame hold: held and
//   down in the next frame, up in the one after. A release and re-press between two latches read
//   as a one-frame release: up in the next frame, down again in the one after. So no press is
//   lost at a low frame rate and every down is matched by one up.
// - Several such flips within one gap count as one.
struct ButtonLatch {
    bool changedSinceLatch = false;
    bool held = false;
    bool down = false;
    bool up = false;

    void Write(bool wasHeld, bool isHeld) {
        if (wasHeld != isHeld) changedSinceLatch = true;
    }

    void Latch(bool deviceHeld) {
        bool wasHeld = held;
        // The device ended where the last frame read it but flipped in between: show the flip
        // for one frame; the next latch then shows the device state again, giving the other edge.
        held = deviceHeld == wasHeld && changedSinceLatch ? !wasHeld : deviceHeld;
        down = held && !wasHeld;
        up = !held && wasHeld;
        changedSinceLatch = false;
    }
};

// What the devices report now, written by the platform layer (or a test) between frames.
// Mouse coordinates are pixels with the origin at the bottom-left of the window and y growing
// upward, so moving the mouse up gives a positive "Mouse Y"; the window layer flips its own
// top-left coordinates before writing. Deltas accumulate until the next BeginFrame takes them.
struct RawInputState {
    std::array<bool, kKeyCodeCount> keysHeld{};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 scrollDelta{0.0f}; // wheel notches; positive y is away from the user
};

// Keyboard, mouse and cursor state for the game, one snapshot per rendered frame.
//
// Frame model: devices write the raw state at any time through the device-side functions; the
// frame loop calls BeginFrame once per rendered frame, before anything reads input. BeginFrame
// latches key edges (see ButtonLatch), steps axis smoothing, moves the accumulated mouse and
// scroll deltas into this frame's values and latches the touch-controls layer. Between two
// BeginFrame calls every reader sees the same values, however often and in whatever order it asks.
// Main thread only.
class Input {
public:
    // Axis names: "Horizontal" (A/D and left/right arrows), "Vertical" (S/W and down/up arrows),
    // "Mouse X" / "Mouse Y" (this frame's mouse movement in pixels times kMouseAxisScale) and
    // "Mouse ScrollWheel" (this frame's vertical scroll times kMouseAxisScale). Any other name
    // reads 0 and logs one warning per name.
    //
    // Smoothing of "Horizontal"/"Vertical": the raw value is -1, 0 or 1 (opposite keys held
    // together cancel). The smoothed value moves toward a non-zero raw value at kAxisSensitivity
    // units per second and back toward 0 at kAxisGravity units per second when the raw value is
    // 0. When the raw value points against the current value it first snaps to 0, so reversing
    // never drifts through the old direction. The mouse axes are already per-frame movement and
    // read the same through GetAxis and GetAxisRaw.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;
    static constexpr float kMouseAxisScale = 0.1f;

    // ---- Device side (platform layer, ScriptedInput) ----
    static const RawInputState& Raw();
    static void SetKeyHeld(KeyCode key, bool held);        // None is ignored
    static void SetMouseButtonHeld(int button, bool held); // 0 left, 1 right, 2 middle; others ignored
    static void SetMousePosition(glm::vec2 pixels);
    static void AddMouseDelta(glm::vec2 pixels);
    static void AddScrollDelta(glm::vec2 notches);
    // Releases every key and mouse button, for when the window loses focus and the device stops
    // reporting releases; the ups show in the next frame.
    static void ReleaseAll();

    // ---- Frame ----
    // Once per rendered frame, before the frame's first reader. Also latches TouchControls.
    static void BeginFrame(float unscaledDeltaTime);
    // Back to the launch state: nothing held, no pending deltas, axes at 0, cursor free and
    // visible, touch controls cleared, unknown-axis warnings forgotten.
    static void Reset();

    // ---- Reader side ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button, as the frame reads it.
    static bool anyKey();
    static bool anyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // ---- Cursor: held as state; the window layer applies it every frame ----
    static CursorLockMode cursorLockState();
    static void SetCursorLockState(CursorLockMode mode);
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);
};

} // namespace engine

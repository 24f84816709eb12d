#pragma once

#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"

#include <string_view>

namespace engine {

// Drives input from a test. It writes the same device side that the window layer and the
// on-screen widgets write, so game code reads it exactly as a real device; what it writes shows
// from the next Input::BeginFrame on.
//
// Tap presses and releases at once. By the edge rules (ButtonLatch) that reads as held and down
// in the next frame and up in the frame after, the same as a real press shorter than a frame.
// A Tap of a key that is already held only releases it.
class ScriptedInput {
public:
    static void Press(KeyCode key) { Input::SetKeyHeld(key, true); }
    static void Release(KeyCode key) { Input::SetKeyHeld(key, false); }
    static void Tap(KeyCode key) {
        Press(key);
        Release(key);
    }

    static void SetMouseButton(int button, bool held) { Input::SetMouseButtonHeld(button, held); }
    static void TapMouseButton(int button) {
        SetMouseButton(button, true);
        SetMouseButton(button, false);
    }
    // Moves the pointer as an unlocked mouse would: the position follows and the movement counts
    // toward the next frame's "Mouse X"/"Mouse Y". Pixels, y up.
    static void MoveMouse(float dx, float dy) {
        Input::SetMousePosition(Input::Raw().mousePosition + glm::vec2(dx, dy));
        Input::AddMouseDelta({dx, dy});
    }
    static void SetMousePosition(float x, float y) { Input::SetMousePosition({x, y}); }
    static void Scroll(float dy) { Input::AddScrollDelta({0.0f, dy}); }

    static void PressTouch(std::string_view name) { TouchControls::SetButton(name, true); }
    static void ReleaseTouch(std::string_view name) { TouchControls::SetButton(name, false); }
    static void TapTouch(std::string_view name) {
        PressTouch(name);
        ReleaseTouch(name);
    }
    static void SetTouchAxis(std::string_view name, float value) { TouchControls::SetAxis(name, value); }
    // One frame's worth of look-pad movement.
    static void MoveTouchLook(float dx, float dy) {
        TouchControls::AddAxisDelta("Mouse X", dx);
        TouchControls::AddAxisDelta("Mouse Y", dy);
    }
};

} // namespace engine

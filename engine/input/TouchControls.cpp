/*
 * Stores touch buttons and axes by name, with a device part that widgets write and a frame part
 * that readers get. BeginFrame carries the first over to the second. Writing a name creates its
 * entry, while reading an unknown one creates nothing and gives false or 0.
 */
#include "engine/input/TouchControls.h"

#include "engine/input/Input.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
namespace {

struct TouchButton {
    bool deviceHeld = false;
    ButtonLatch latch;
};

struct TouchAxis {
    float level = 0.0f;
    float pendingDelta = 0.0f;
    float frameValue = 0.0f;
};

struct TouchState {
    std::map<std::string, TouchButton, std::less<>> buttons;
    std::map<std::string, TouchAxis, std::less<>> axes;
};

TouchState& State() {
    static TouchState state;
    return state;
}

// Builds a std::string only when the name is new. Map nodes do not move, so the returned reference
// survives later insertions.
template <typename T> T& Entry(std::map<std::string, T, std::less<>>& map, std::string_view name) {
    auto it = map.find(name);
    if (it == map.end()) it = map.emplace(std::string(name), T{}).first;
    return it->second;
}

template <typename T> const T* Find(const std::map<std::string, T, std::less<>>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

void TouchControls::SetButton(std::string_view name, bool held) {
    auto& button = Entry(State().buttons, name);
    // Needs the old deviceHeld, so it runs before the assignment.
    button.latch.Write(button.deviceHeld, held);
    button.deviceHeld = held;
}

void TouchControls::SetAxis(std::string_view name, float value) {
    Entry(State().axes, name).level = value;
}

void TouchControls::AddAxisDelta(std::string_view name, float delta) {
    Entry(State().axes, name).pendingDelta += delta;
}

// SetButton finds the existing entry here and inserts nothing, so the loop over the same map stays
// valid. Pending deltas are kept and still show in the next frame.
void TouchControls::ReleaseAll() {
    for (auto& [name, button] : State().buttons)
        SetButton(name, false);
    for (auto& [name, axis] : State().axes)
        axis.level = 0.0f;
}

void TouchControls::BeginFrame() {
    auto& s = State();
    for (auto& [name, button] : s.buttons)
        button.latch.Latch(button.deviceHeld);
    for (auto& [name, axis] : s.axes) {
        // A level of 0.5 with deltas 0.2 and 0.1 reads 0.8 this frame and 0.5 in the next.
        axis.frameValue = axis.level + axis.pendingDelta;
        axis.pendingDelta = 0.0f;
    }
}

// Drops the names too, so held buttons vanish without an up edge.
void TouchControls::Reset() {
    State() = TouchState{};
}

bool TouchControls::GetButton(std::string_view name) {
    auto* button = Find(State().buttons, name);
    return button && button->latch.held;
}

bool TouchControls::GetButtonDown(std::string_view name) {
    auto* button = Find(State().buttons, name);
    return button && button->latch.down;
}

bool TouchControls::GetButtonUp(std::string_view name) {
    auto* button = Find(State().buttons, name);
    return button && button->latch.up;
}

bool TouchControls::AnyButtonDown() {
    for (auto& [name, button] : State().buttons)
        if (button.latch.down) return true;
    return false;
}

float TouchControls::GetAxis(std::string_view name) {
    auto* axis = Find(State().axes, name);
    return axis ? axis->frameValue : 0.0f;
}

} // namespace engine

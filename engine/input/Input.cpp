/*
 * Holds device input and the per-frame snapshot taken from it in one shared state object.
 * Device-side calls change the raw part and mark key flips in the latches. BeginFrame then turns
 * the raw part into held, down and up flags, smoothed axes and this frame's mouse values, which
 * the getters return. It must run before the frame's first read, or readers still see the previous
 * frame. Cursor settings skip this step and read back at once.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace engine {
namespace {

// A smoothed axis driven by a pair of key groups.
struct KeyAxis {
    // Either key of a group drives its direction, and holding both counts once.
    std::array<KeyCode, 2> positive;
    std::array<KeyCode, 2> negative;
    float value = 0.0f;
};

struct InputState {
    RawInputState raw;
    std::array<ButtonLatch, kKeyCodeCount> keys{};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 scrollDelta{0.0f};
    KeyAxis horizontal{{KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}};
    KeyAxis vertical{{KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}};
    CursorLockMode lockMode = CursorLockMode::None;
    bool cursorVisible = true;
    // The transparent comparator lets find take a string_view without building a string.
    std::set<std::string, std::less<>> warnedAxes;
};

// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
InputState& State() {
    static InputState state;
    return state;
}

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

// Guards every array access by key: a value cast from outside the enum would index past the end.
// Rejecting None keeps its slot released, which anyKey relies on because it scans all slots.
bool ValidKey(KeyCode key) {
    return key != KeyCode::None && Index(key) < kKeyCodeCount;
}

bool ValidMouseButton(int button) {
    return button >= 0 && button < kMouseButtonCount;
}

// Relies on the mouse codes being consecutive in the enum: button 2 gives Mouse2. Callers check
// the range first.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(Index(KeyCode::Mouse0) + button);
}

bool AnyHeld(const std::array<KeyCode, 2>& group) {
    auto& s = State();
    return std::any_of(group.begin(), group.end(), [&](KeyCode k) { return s.keys[Index(k)].held; });
}

// Uses the latched state, so the result holds still within a frame. With D and A both held it is 1
// - 1 = 0.
float RawValue(const KeyAxis& axis) {
    return static_cast<float>(AnyHeld(axis.positive)) - static_cast<float>(AnyHeld(axis.negative));
}

// Returning the target once it is within reach prevents overshoot: from 0.9 toward 1 with a step
// of 0.3 the result is 1, not 1.2.
float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

// With dt 0.1 a step is 0.3, so a held key takes the value through 0.3, 0.6 and 0.9 to 1.
void StepAxis(KeyAxis& axis, float dt) {
    float target = RawValue(axis);
    if (target == 0.0f) {
        axis.value = MoveTowards(axis.value, 0.0f, Input::kAxisGravity * dt);
        return;
    }
    // The product is negative only when the two signs differ. At -0.6 with target 1 and dt 0.1,
    // the value drops to 0 and reaches 0.3 in the same call.
    if (axis.value * target < 0.0f) axis.value = 0.0f; // reversed: snap
    axis.value = MoveTowards(axis.value, target, Input::kAxisSensitivity * dt);
}

// The mouse axes, or nullopt for an axis that is not one of them.
std::optional<float> MouseAxis(std::string_view name) {
    auto& s = State();
    if (name == "Mouse X") return s.mouseDelta.x * Input::kMouseAxisScale;
    if (name == "Mouse Y") return s.mouseDelta.y * Input::kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return s.scrollDelta.y * Input::kMouseAxisScale;
    return std::nullopt;
}

// Remembers each name it has warned about, so an axis polled every frame logs once until Reset.
float UnknownAxis(std::string_view name) {
    auto& s = State();
    if (s.warnedAxes.find(name) == s.warnedAxes.end()) {
        s.warnedAxes.emplace(name);
        Log::Warning("Input axis '" + std::string(name) + "' is not set up; it reads 0");
    }
    return 0.0f;
}

} // namespace

const RawInputState& Input::Raw() {
    return State().raw;
}

void Input::SetKeyHeld(KeyCode key, bool held) {
    if (!ValidKey(key)) return;
    auto& s = State();
    bool& device = s.raw.keysHeld[Index(key)];
    // Must come before the assignment below: device is a reference to the stored value, and once
    // overwritten no change would be seen.
    s.keys[Index(key)].Write(device, held);
    device = held;
}

void Input::SetMouseButtonHeld(int button, bool held) {
    if (ValidMouseButton(button)) SetKeyHeld(MouseKey(button), held);
}

void Input::SetMousePosition(glm::vec2 pixels) {
    State().raw.mousePosition = pixels;
}

void Input::AddMouseDelta(glm::vec2 pixels) {
    State().raw.mouseDelta += pixels;
}

void Input::AddScrollDelta(glm::vec2 notches) {
    State().raw.scrollDelta += notches;
}

// Goes through SetKeyHeld so that each held key records its flip. Pending mouse and scroll deltas
// stay, and touch controls are not affected.
void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeyCodeCount; ++i)
        SetKeyHeld(static_cast<KeyCode>(i), false);
}

// Keys are latched first because the axis steps read their held flags; the other way round the
// axes would lag one frame behind.
void Input::BeginFrame(float unscaledDeltaTime) {
    auto& s = State();
    for (std::size_t i = 0; i < kKeyCodeCount; ++i)
        s.keys[i].Latch(s.raw.keysHeld[i]);

    // A negative step would push an axis away from its target, so negative time counts as 0.
    float dt = std::max(unscaledDeltaTime, 0.0f);
    StepAxis(s.horizontal, dt);
    StepAxis(s.vertical, dt);

    s.mousePosition = s.raw.mousePosition;
    s.mouseDelta = s.raw.mouseDelta;
    s.scrollDelta = s.raw.scrollDelta;
    // Cleared once copied, so each movement counts in one frame only. The position is absolute and
    // stays.
    s.raw.mouseDelta = glm::vec2(0.0f);
    s.raw.scrollDelta = glm::vec2(0.0f);

    TouchControls::BeginFrame();
}

// Latches are replaced along with the raw state, so a key held at this point gives no up edge.
void Input::Reset() {
    State() = InputState{};
    TouchControls::Reset();
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keys[Index(key)].held;
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keys[Index(key)].down;
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keys[Index(key)].up;
}

bool Input::anyKey() {
    auto& k = State().keys;
    return std::any_of(k.begin(), k.end(), [](const ButtonLatch& b) { return b.held; });
}

bool Input::anyKeyDown() {
    auto& k = State().keys;
    return std::any_of(k.begin(), k.end(), [](const ButtonLatch& b) { return b.down; });
}

bool Input::GetMouseButton(int button) {
    return ValidMouseButton(button) && GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return ValidMouseButton(button) && GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return ValidMouseButton(button) && GetKeyUp(MouseKey(button));
}

glm::vec2 Input::mousePosition() {
    return State().mousePosition;
}

glm::vec2 Input::mouseScrollDelta() {
    return State().scrollDelta;
}

float Input::GetAxis(std::string_view axisName) {
    auto& s = State();
    if (axisName == "Horizontal") return s.horizontal.value;
    if (axisName == "Vertical") return s.vertical.value;
    if (auto mouse = MouseAxis(axisName)) return *mouse;
    return UnknownAxis(axisName);
}

// Raw here means unsmoothed: the value still comes from the latched keys, not from the device
// side.
float Input::GetAxisRaw(std::string_view axisName) {
    auto& s = State();
    if (axisName == "Horizontal") return RawValue(s.horizontal);
    if (axisName == "Vertical") return RawValue(s.vertical);
    if (auto mouse = MouseAxis(axisName)) return *mouse;
    return UnknownAxis(axisName);
}

CursorLockMode Input::cursorLockState() {
    return State().lockMode;
}

void Input::SetCursorLockState(CursorLockMode mode) {
    State().lockMode = mode;
}

bool Input::cursorVisible() {
    return State().cursorVisible;
}

void Input::SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}

} // namespace engine

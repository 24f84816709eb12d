/*
 * Turns pointer events on touch widgets into named buttons, axis levels and axis deltas in
 * TouchControls. A press records the pointer id, later events are matched against it, and a
 * release or ReleaseInput clears it. Buttons and sticks write only when their state changes, while
 * the look pad adds movement as it comes. Switching touch mode off, or destroying a widget, goes
 * through the same ReleaseInput as a hidden widget does.
 */
#include "engine/ui/TouchWidgets.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {
bool g_touchMode = false;
bool IsTouchPress(const PointerEventData& e) {
    return e.button == PointerEventData::InputButton::Left;
}
} // namespace

bool TouchWidget::touchMode() {
    return g_touchMode;
}

void TouchWidget::SetTouchMode(bool on) {
    if (g_touchMode == on) return;
    g_touchMode = on;
    if (!on)
        for (auto* w : FindObjectsOfType<TouchWidget>(true))
            w->ReleaseInput();
}

RectTransform* TouchWidget::rect() {
    return RectTransform::Of(gameObject());
}

// Hidden: decide at the next frame's UI pass, so a hide and show within a frame changes nothing.
void TouchWidget::OnDisable() {
    UiSystem::QueueHiddenCheck(this);
}

void TouchWidget::OnDestroy() {
    ReleaseInput();
}

// ---- TouchButton ----

void TouchButton::Write(bool wasHeld) {
    // Writes only when the held state flips: a second finger on a held button, or the first of two
    // lifting, writes nothing. Callers must therefore read isHeld() before they change pointers_.
    if (wasHeld != isHeld() && !buttonName.empty()) TouchControls::SetButton(buttonName, isHeld());
}

void TouchButton::OnPointerDown(PointerEventData& eventData) {
    if (!IsTouchPress(eventData)) return;
    bool wasHeld = isHeld();
    // A repeated press of one pointer is stored once, so pointers_ holds distinct ids.
    if (std::find(pointers_.begin(), pointers_.end(), eventData.pointerId) == pointers_.end())
        pointers_.push_back(eventData.pointerId);
    Write(wasHeld);
}

void TouchButton::OnPointerUp(PointerEventData& eventData) {
    if (!IsTouchPress(eventData)) return;
    bool wasHeld = isHeld();
    std::erase(pointers_, eventData.pointerId);
    Write(wasHeld);
}

void TouchButton::ReleaseInput() {
    bool wasHeld = isHeld();
    pointers_.clear();
    Write(wasHeld);
}

// ---- TouchJoystick ----

void TouchJoystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void TouchJoystick::OnPointerDown(PointerEventData& eventData) {
    // The first pointer owns the stick until it is released; other fingers are ignored meanwhile.
    if (!IsTouchPress(eventData) || pointer_ != kNoPointer) return;
    pointer_ = eventData.pointerId;
    Follow(eventData);
}

void TouchJoystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != pointer_ || !IsTouchPress(eventData)) return;
    Follow(eventData);
}

void TouchJoystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != pointer_ || !IsTouchPress(eventData)) return;
    ReleaseInput();
}

void TouchJoystick::ReleaseInput() {
    pointer_ = kNoPointer;
    Write({0.0f, 0.0f});
}

void TouchJoystick::Follow(const PointerEventData& eventData) {
    RectTransform* rt = rect();
    glm::vec2 local;
    // When the point cannot be mapped onto the rectangle, the stick keeps its last value.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rt, eventData.position, Canvas::EventCameraFor(gameObject()), local))
        return;
    Rect r = rt->rect();
    // With radius 0, a 200 x 100 rectangle gives 50. A press 30 right of the centre then reads
    // 0.6; one 100 right reads 2 and is cut to 1, with the knob at 50.
    float rad = radius > 0.0f ? radius : 0.5f * std::min(r.width, r.height);
    if (rad <= 0.0f) return;
    glm::vec2 v = (local - r.center()) / rad;
    float len = glm::length(v);
    if (len > 1.0f) v /= len;
    Write(v);
    if (auto* k = knob.Get()) k->SetAnchoredPosition(v * rad);
}

void TouchJoystick::Write(glm::vec2 v) {
    bool changed = v != value_;
    value_ = v;
    // Releasing a stick already at rest leaves the axes alone, so it does not overwrite levels
    // written by something else.
    if (!changed) return;
    if (!horizontalAxis.empty()) TouchControls::SetAxis(horizontalAxis, v.x);
    if (!verticalAxis.empty()) TouchControls::SetAxis(verticalAxis, v.y);
    // ReleaseInput does not pass through Follow, so the knob is brought back to the centre here.
    if (v == glm::vec2(0.0f))
        if (auto* k = knob.Get()) k->SetAnchoredPosition({0.0f, 0.0f});
}

// ---- TouchLookPad ----

void TouchLookPad::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void TouchLookPad::OnPointerDown(PointerEventData& eventData) {
    if (!IsTouchPress(eventData) || pointer_ != kNoPointer) return;
    // A press alone moves nothing; only later drags of this pointer add deltas.
    pointer_ = eventData.pointerId;
}

void TouchLookPad::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != pointer_ || !IsTouchPress(eventData)) return;
    float k = Input::kMouseAxisScale * sensitivity;
    if (!xAxis.empty() && eventData.delta.x != 0.0f)
        TouchControls::AddAxisDelta(xAxis, eventData.delta.x * k);
    if (!yAxis.empty() && eventData.delta.y != 0.0f)
        TouchControls::AddAxisDelta(yAxis, eventData.delta.y * k);
}

void TouchLookPad::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId == pointer_) pointer_ = kNoPointer;
}

} // namespace engine

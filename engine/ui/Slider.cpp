/*
 * Keeps a clamped value and maps it to and from positions along one axis. Pointer input becomes a
 * fraction in UpdateDrag, then a value in SetNormalizedValue, and ends in Set, which stores it,
 * redraws and notifies. UpdateVisuals goes the other way, from value to anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
// These directions run against the axis, since x grows rightwards and y upwards.
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
} // namespace

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

float Slider::ClampValue(float input) const {
    // std::clamp needs ordered bounds, so a range with minValue above maxValue is sorted first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = std::clamp(input, lo, hi);
    // Ties go to the even number, as the rest of the game's rounding does.
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float input, bool notify) {
    float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    // Visuals are updated before listeners run, so they see the slider already at its new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set returns early: the value may stay while its fraction changes. Value 5
    // in 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (wholeNumbers_ == v) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetNormalizedValue(float v) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the initial value into range without notifying listeners.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = Horizontal(direction) ? 0 : 1;
    bool reverse = Reversed(direction);
    float n = normalizedValue();
    if (auto* fill = fillRect.Get()) {
        glm::vec2 min{0.0f}, max{1.0f};
        auto* image = fill->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its anchors stay at the full 0 to
        // 1.
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverse) {
            // At n = 0.3 the fill covers 0.7 to 1, growing from the far end.
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (auto* handle = handleRect.Get()) {
        glm::vec2 min{0.0f}, max{1.0f};
        min[axis] = max[axis] = reverse ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

// Measures in the handle's parent first because the handle's anchors are fractions of that
// rectangle, so the handle lands under the pointer. With the area from -100 to 100, local 50 gives
// 0.75, or 0.25 when reversed. If the ray misses the plane or the area has no length, the value
// stays.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (auto* h = handleRect.Get()) area = h->parentRectTransform();
    if (!area)
        if (auto* f = fillRect.Get()) area = f->parentRectTransform();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, Canvas::EventCameraFor(gameObject()), local))
        return;
    Rect r = area->rect();
    int axis = Horizontal(direction) ? 0 : 1;
    float size = r.size()[axis];
    if (size <= 0.0f) return;
    float n = std::clamp((local[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider that stops being interactable during a drag stops
    // following.
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

} // namespace engine

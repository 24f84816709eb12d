#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value in [minValue, maxValue] set by dragging along the slider's rectangle (or its handle's
// area). Setting the value clamps it (and rounds it with wholeNumbers); onValueChanged runs
// with the new value only when the stored value changed, and never from SetValueWithoutNotify.
// Changing the range or wholeNumbers re-clamps the value and notifies like SetValue.
//
// Visuals: fillRect's anchors stretch from the start to the value, handleRect's anchors sit at
// the value (both optional).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    // Position of the value in the range, 0 when the range is empty.
    float normalizedValue() const;

    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    void SetValue(float v);
    void SetNormalizedValue(float v);
    void SetValueWithoutNotify(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void UpdateVisuals();

private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine

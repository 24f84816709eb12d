#pragma once

#include "engine/ui/LayoutGroup.h"

namespace game {

// Places the group's children on a circle of `radius` (inner margins and alignment ignored):
// the first at startAngle + lead, the rest spread over the span up to maxAngle. Runs when
// enabled, whenever the layout pass asks the group for its inputs, and on property writes
// while customRebuild is set. Every child must be a UI rectangle; inactive children and those
// whose layout element ignores layouts take no place.
class UIRadialLayout : public engine::LayoutGroup {
public:
    float radius = 0.0f;
    bool clockwise = false;
    float minAngle = 0.0f;
    float maxAngle = 360.0f;
    float startAngle = 0.0f;
    bool customRebuild = false;
    float startElementAngle = 0.0f;
    bool rotateElements = false;
    bool expandChildWidth = false;
    float childWidthFactor = 1.0f;
    float maxWidthFactor = 360.0f;
    bool childWidthFromRadius = false;
    float childWidthRadiusFactor = 0.01f;
    bool expandChildHeight = false;
    float childHeight = 100.0f;
    bool childHeightFromRadius = false;
    float childHeightRadiusFactor = 0.0025f;

    void CalculateRadial();
    void OnValueChanged() {
        if (customRebuild) CalculateRadial();
    }

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    engine::RectTransform* SelfTransform() { return rectTransform(); }

    float Radius() const { return radius; }
    void SetRadius(float v) { Write(radius, v); }
    bool Clockwise() const { return clockwise; }
    void SetClockwise(bool v) { Write(clockwise, v); }
    float MinAngle() const { return minAngle; }
    void SetMinAngle(float v) { Write(minAngle, v); }
    float MaxAngle() const { return maxAngle; }
    void SetMaxAngle(float v) { Write(maxAngle, v); }
    float StartAngle() const { return startAngle; }
    void SetStartAngle(float v) { Write(startAngle, v); }
    bool CustomRebuild() const { return customRebuild; }
    void SetCustomRebuild(bool v) {
        customRebuild = v;
        if (v) CalculateRadial();
    }
    bool ExpandChildWidth() const { return expandChildWidth; }
    void SetExpandChildWidth(bool v) { Write(expandChildWidth, v); }
    float ChildWidthFactor() const { return childWidthFactor; }
    void SetChildWidthFactor(float v) { Write(childWidthFactor, v); }
    bool ChildWidthFromRadius() const { return childWidthFromRadius; }
    void SetChildWidthFromRadius(bool v) { Write(childWidthFromRadius, v); }
    float ChildWidthRadiusFactor() const { return childWidthRadiusFactor; }
    void SetChildWidthRadiusFactor(float v) { Write(childWidthRadiusFactor, v); }
    bool ExpandChildHeight() const { return expandChildHeight; }
    void SetExpandChildHeight(bool v) { Write(expandChildHeight, v); }
    float ChildHeight() const { return childHeight; }
    void SetChildHeight(float v) { Write(childHeight, v); }
    bool ChildHeightFromRadius() const { return childHeightFromRadius; }
    void SetChildHeightFromRadius(bool v) { Write(childHeightFromRadius, v); }
    float ChildHeightRadiusFactor() const { return childHeightRadiusFactor; }
    void SetChildHeightRadiusFactor(float v) { Write(childHeightRadiusFactor, v); }

private:
    template <class V> void Write(V& field, V value) {
        if (field == value) return;
        field = value;
        if (customRebuild) CalculateRadial();
    }
};

} // namespace game

/*
 * Arranges active child rectangles around a circle and sizes the group to its diameter. Enabling
 * and both layout input passes lead to CalculateRadial, which collects the eligible children,
 * derives one angular step from their count, then places each in child order. The tracker is
 * rebuilt on each run to record which properties the layout drives.
 */
#include "game/toolkit/UIRadialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

void UIRadialLayout::OnEnable() {
    CalculateRadial();
}

void UIRadialLayout::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}

void UIRadialLayout::CalculateLayoutInputVertical() {
    CalculateRadial();
}

void UIRadialLayout::CalculateRadial() {
    using engine::DrivenTransformProperties;
    std::vector<engine::Ref<engine::RectTransform>> children;
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (!rect || !go->activeSelf() || engine::LayoutUtility::IgnoresLayout(go)) continue;
        children.emplace_back(rect);
    }
    // Cleared before the empty check, so a group that lost its last child keeps no stale entries.
    tracker.Clear();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;

    rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 2.0f * radius);
    rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 2.0f * radius);

    // The last child sits one gap short of a full turn, so that it does not land on the first: 4
    // children span 270 degrees.
    const float span = 360.0f / static_cast<float>(n) * static_cast<float>(n - 1);
    const float lead = std::min(minAngle, span);
    const float tail = std::min(360.0f - maxAngle, span);
    // A single child has no gap to spread over: its width angle falls back to maxWidthFactor.
    const bool single = n == 1;
    // With 4 children, minAngle 0 and maxAngle 180, tail is 180 and step is (270 - 0 - 180) / 3 =
    // 30, giving offsets 0, 30, 60 and 90.
    float step = single ? 0.0f : (span - lead - tail) / static_cast<float>(n - 1);
    // Taken before the clockwise negation, so direction does not change the sign of the width.
    const float widthAngle = !single && step < maxWidthFactor ? step : maxWidthFactor;
    if (clockwise) step = -step;

    DrivenTransformProperties driven = DrivenTransformProperties::AnchoredPosition |
                                       DrivenTransformProperties::Anchors | DrivenTransformProperties::Pivot;
    if (expandChildWidth) driven |= DrivenTransformProperties::SizeDeltaX;
    if (expandChildHeight) driven |= DrivenTransformProperties::SizeDeltaY;
    if (rotateElements) driven |= DrivenTransformProperties::Rotation;

    // Lead is added in both directions; clockwise affects only the steps after the first child.
    float angle = startAngle + lead;
    for (auto& ref : children) {
        engine::RectTransform* child = ref.Get();
        // Skipping here does not advance the angle, so the next child takes this slot.
        if (!child || !child->gameObject()->activeSelf()) continue;
        tracker.Add(this, child, driven);
        float radians = angle * engine::Mathf::Deg2Rad;
        child->transform()->SetLocalPosition({radius * std::cos(radians), radius * std::sin(radians), 0.0f});
        const glm::vec2 centre(0.5f, 0.5f);
        child->SetPivot(centre);
        child->SetAnchorMax(centre);
        child->SetAnchorMin(centre);
        child->transform()->SetLocalEulerAngles(
            {0.0f, 0.0f, rotateElements ? angle + startElementAngle : startElementAngle});
        if (expandChildWidth || expandChildHeight) {
            // Starts from the current size so that an axis without expansion keeps its value. With
            // widthAngle 90, radius 200 and the default factors, the radius-based width is 1 * 90
            // * 200 * 0.01 = 180.
            glm::vec2 size = child->sizeDelta();
            if (expandChildWidth)
                size.x = childWidthFromRadius
                             ? childWidthFactor * widthAngle * radius * childWidthRadiusFactor
                             : widthAngle * childWidthFactor;
            if (expandChildHeight)
                size.y = childHeightFromRadius ? radius * childHeightRadiusFactor * childHeight : childHeight;
            child->SetSizeDelta(size);
        }
        angle += step;
    }
}

} // namespace game

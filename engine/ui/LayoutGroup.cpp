/*
 * Sizes and places the children of row, column and grid groups. The Calculate steps add the
 * children's sizes up into totals, which a parent group reads as this group's wishes and which the
 * row and column code reads back when it hands out the real space. The horizontal Calculate step
 * also collects the child list that the three later steps work on, so it has to run first in a
 * pass. Positions are worked out as distances from the left and top edges, and
 * SetChildAlongAxisWithScale turns them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Lower bound first, then the upper one, so an upper bound below the lower one wins.
float ClampLowThenHigh(float v, float lo, float hi) {
    // std::clamp requires lo <= hi, but here the bounds may cross: with lo 80 and hi 60, a v of
    // 100 gives 60 and a v of 50 gives 80.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
// Anchor y counts up from the bottom edge, so 1 is the top.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
} // namespace

RectTransform* LayoutGroup::rectTransform() {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        auto* rt = go->GetComponent<RectTransform>();
        // An object waiting to be destroyed is still readable, but must not take up a slot any
        // more.
        if (!rt || !go->activeInHierarchy() || go->IsDestroyRequested()) continue;
        if (LayoutUtility::IgnoresLayout(go)) continue;
        rectChildren_.push_back(rt);
    }
    // The placing steps of the same pass record their children again, so a child that has left the
    // group drops out of the record.
    tracker.Clear();
}

void LayoutGroup::OnDisable() {
    tracker.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMinSize_[axis] = totalMin;
    totalPreferredSize_[axis] = totalPreferred;
    totalFlexibleSize_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) {
    float requiredSpace = requiredSpaceWithoutPadding +
                          static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float availableSpace = rectTransform()->rect().size()[axis];
    // In a width of 200 with padding 10 on both sides, content of 100 leaves 80; centred, it
    // starts at 10 + 40 = 50. Content of 260 gives -80 and starts at -30, so it sticks out evenly
    // on both sides.
    float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    tracker.Add(this, rect,
                DrivenTransformProperties::Anchors |
                    (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                               : DrivenTransformProperties::AnchoredPositionY));
    rect->SetAnchors(kTopLeft, kTopLeft);
    // Only the component of this axis is replaced; the other axis keeps what its own step set.
    glm::vec2 anchored = rect->anchoredPosition();
    float size = rect->sizeDelta()[axis];
    // Converts the near edge into the pivot's position. For pos 10, size 100, pivot 0.5 and scale
    // 1, x becomes 60 and y becomes -60, as anchored y grows upwards while pos counts down from
    // the top.
    anchored[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
    if (!rect) return;
    tracker.Add(
        this, rect,
        DrivenTransformProperties::Anchors |
            (axis == 0
                 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    rect->SetAnchors(kTopLeft, kTopLeft);
    glm::vec2 sizeDelta = rect->sizeDelta();
    // The size is written unscaled; the scale only shortens or lengthens the distance to the
    // pivot. Size 100 at scale 0.5 with pos 10 and pivot 0.5 puts the pivot at x = 35, so the
    // child is seen from 10 to 60.
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    glm::vec2 anchored = rect->anchoredPosition();
    anchored[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(anchored);
}

// ---- Horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        // Equal minimum and preferred sizes keep the slot from shrinking below the child, whose
        // own size is left alone.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1 rather than setting it: children with weights 0 and 3 end up
    // sharing the surplus 1 to 3.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // False on the axis the children are lined up along (0 for a row, 1 for a column), true on the
    // one across it.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
        if (useScale) {
            float s = child->transform()->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        // Across the line the largest child decides; along it sizes add up. A row of three
        // children of 50 with spacing 5 and padding 20 in total needs 20 + 3 * 55 - 5 = 180.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but gaps lie only between them. A group without
    // children has added none and stays at its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A negative child scale can turn the order round; SetChildrenAlongAxis divides by preferred
    // minus minimum and expects it not to be negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    // Works on a copy because the collected list must stay in sibling order for the steps that
    // follow.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
            float scaleFactor = useScale ? child->transform()->localScale()[axis] : 1.0f;
            // Each child gets its own slot across the line. With size 200, padding 20 and a
            // preferred size of 100, a child without flexible weight gets 100 and one with weight
            // gets the inner 180. A minimum above 180 is kept even though it overflows.
            float requiredSpace = ClampLowThenHigh(innerSize, min, flexible > 0.0f ? size : preferred);
            float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // The child keeps its size and is aligned inside the slot: 100 in a slot of 180,
                // centred, moves by 40.
                float offsetInCell = (requiredSpace - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    // The stored totals already contain the padding, so they compare directly with the full size.
    float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.0f) {
        // With no flexible child the whole block is aligned; padding is taken off first because
        // GetStartOffset adds it again. Otherwise the surplus is split by weight: 60 over a total
        // of 3 is 20 per unit, so a child of weight 2 grows by 40.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Tells how far sizes lie between minimum and preferred: size 150 with totals 100 and 300
    // gives 0.25, so a child with 20 and 60 gets 30. Equal totals would divide by zero and need no
    // blend. Below the total minimum the result is 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
        float scaleFactor = useScale ? child->transform()->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
        }
        // Later children move by the scaled slot: 100 at scale 0.5 with spacing 5 advances by 55.
        pos += childSize * scaleFactor + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come before CalcAlongAxis, which would otherwise add up the children of the previous
    // pass.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    // Collects nothing itself: the list from the horizontal step of this pass is still in use.
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // For a column the width is the cross axis, so its wish is that of the widest child plus
    // padding.
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// ---- Grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    // At least 1, since the count is used as a divisor below.
    int perLine = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = perLine;
    } else if (constraint == Constraint::FixedRowCount) {
        // Columns needed for the fixed rows, rounded up: 7 children in 3 rows take 3 columns. The
        // 0.001 keeps a tiny rounding error above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each cell is counted with a gap and the last gap is taken off: 3 cells of 100 with spacing
    // 10 need 320. A flexible size of -1 states no opinion.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int perLine = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows =
            static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = perLine;
    } else {
        // The width is final here because the horizontal placement has already run. At 320 without
        // padding, cells of 100 with spacing 10 fit (320 + 10) / 110 = 3 times, so 7 children need
        // 3 rows. The added 0.001 keeps an exact fit from being rounded down.
        float width = rectTransform()->rect().width;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor(
                            (width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                            (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(padding.vertical()) +
                     (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    // Sizes and anchors are set with the horizontal step; positions need both axes' sizes.
    if (axis == 0) {
        for (RectTransform* child : children) {
            tracker.Add(this, child,
                        DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                            DrivenTransformProperties::SizeDelta);
            child->SetAnchors(kTopLeft, kTopLeft);
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    float width = r.width, height = r.height;
    int perLine = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = perLine;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and 1 more.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = perLine;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float space, float pad, float cell, float gap) {
            // Cells that take no room fit without limit. The huge count avoids the division and is
            // cut down to the number of children below.
            if (cell + gap <= 0.0f) return 1 << 30;
            return std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(width, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(height, static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    // The corner value splits into right (odd) and bottom (2 and above).
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that alignment moves the occupied block: 2 children in
        // a grid 5 columns wide make a block of 2 columns.
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, count));
        actualCellCountY =
            std::clamp(cellCountY, 1,
                       std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                              static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, count));
        actualCellCountX =
            std::clamp(cellCountX, 1,
                       std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                              static_cast<float>(cellsPerMainAxis)))));
    }
    glm::vec2 requiredSpace{static_cast<float>(actualCellCountX) * cellSize.x +
                                static_cast<float>(actualCellCountX - 1) * spacing.x,
                            static_cast<float>(actualCellCountY) * cellSize.y +
                                static_cast<float>(actualCellCountY - 1) * spacing.y};
    glm::vec2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};

    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            // Fills a line before starting the next: with 3 per line, child 4 gets column 1, row
            // 1. The vertical start axis swaps the two roles.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the block in use, not the whole rectangle: with 3 columns, column 0
        // becomes 2.
        if (cornerX == 1) posX = actualCellCountX - 1 - posX;
        if (cornerY == 1) posY = actualCellCountY - 1 - posY;
        // Both axes are placed in the vertical step, with y counted down from the top edge.
        SetChildAlongAxis(children[i], 0, startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(posX),
                          cellSize.x);
        SetChildAlongAxis(children[i], 1, startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(posY),
                          cellSize.y);
    }
}

} // namespace engine

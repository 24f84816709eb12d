#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UiTypes.h"

#include <vector>

namespace engine {

// Base of the layout groups, which place (and may size) the children of their rectangle.
// A game layout derives from it and implements the four steps.
//
// The layout pass runs at every UI pass (see UiSystem::UpdateCanvases) for every
// active and enabled layout group under a canvas, so layouts follow children being added,
// removed, shown, hidden or resized without being told. Order over a canvas tree:
// CalculateLayoutInputHorizontal of every group, children first; SetLayoutHorizontal, parents
// first; then CalculateLayoutInputVertical and SetLayoutVertical the same way. A group's own
// size wishes (minWidth() etc.) are what it last passed to SetLayoutInputForAxis.
//
// rectChildren() are the children that take part: those with a RectTransform whose object is
// active, in sibling order, leaving out a child whose layout elements all say ignoreLayout. The
// base's CalculateLayoutInputHorizontal collects them; an override calls it first.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    LayoutGroup() { AddUiKind(kLayoutGroup); }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float minWidth() const override { return totalMinSize_[0]; }
    float preferredWidth() const override { return totalPreferredSize_[0]; }
    float flexibleWidth() const override { return totalFlexibleSize_[0]; }
    float minHeight() const override { return totalMinSize_[1]; }
    float preferredHeight() const override { return totalPreferredSize_[1]; }
    float flexibleHeight() const override { return totalFlexibleSize_[1]; }

    RectTransform* rectTransform();
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // Layouts run at every UI pass; this is kept for code written against a dirty-flag system.
    void SetDirty() {}

    void OnDisable() override;

protected:
    // What this group drives on its children; cleared when it is disabled.
    DrivenRectTransformTracker tracker;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
    // Where content of this size (padding excluded) starts along an axis, from the alignment;
    // measured from the left edge (axis 0) or down from the top edge (axis 1).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding);
    float GetAlignmentOnAxis(int axis) const;
    // Anchor the child to the top-left corner and place it `pos` from the left / down from the
    // top, optionally sizing it.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMinSize_[2] = {0, 0};
    float totalPreferredSize_[2] = {0, 0};
    float totalFlexibleSize_[2] = {0, 0};
};

// Shared by the horizontal and vertical layouts: children in a row (or column) with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Give children the leftover space (their slots grow; with control, they grow too).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Set children's sizes from their layout sizes; without it they keep their own sizes.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in a grid of equal cells, filled along startAxis from startCorner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Flexible: as many columns as fit the width (rows likewise); the others fix one count.
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace engine

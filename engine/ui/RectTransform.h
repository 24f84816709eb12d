#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiTypes.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;

// The rectangle of a widget, placed against its parent's rectangle.
//
// Model: the anchors (anchorMin, anchorMax, fractions of the parent's rectangle) give a
// reference area; sizeDelta is how much larger than that area the rectangle is; the pivot
// (fraction of the rectangle) is the point that sits at anchoredPosition from the anchors'
// reference point. rect() is the rectangle in this object's own space (origin at the pivot,
// y up). Position, rotation and scale live in the object's Transform: localPosition is the
// pivot's place in the parent's space, so moving the Transform moves the rectangle and the
// anchored position reads the move back. A parent without a RectTransform counts as an empty
// rectangle at its origin.
//
// Screen-space canvases are laid out in screen pixels: a widget's world position is its pivot's
// pixel (origin bottom-left, y up, as Input's mouse position).
//
// When the parent's rectangle changes, children keep their anchored positions; a child that is
// re-parented keeping its local placement keeps its anchored position too, one that keeps its
// world placement keeps where it is. (The Transform does not say which was asked: when the old
// and the new parent sit at the same world place, the child keeps its place.) Size changes run the
// size-changed notifications (OnSizeChangedEvent, then OnRectTransformDimensionsChange of the object's UI
// behaviours) at once, down the hierarchy for stretching children.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The object's RectTransform, added when it has none.
    static RectTransform* Of(GameObject* go);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    glm::vec3 anchoredPosition3D() const;
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;

    // Each keeps the anchored position (and so moves the rectangle around its pivot point).
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetAnchoredPosition3D(glm::vec3 v);
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Size along one axis with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors onto one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In this object's own space, origin at the pivot.
    Rect rect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    void GetWorldCorners(glm::vec3 corners[4]) const;
    // The bounding box of the world corners' x and y: the pixel rectangle on screen for a
    // screen-space canvas (bottom-left origin).
    Rect GetScreenRect() const;

    // The parent's RectTransform, or none.
    RectTransform* parentRectTransform() const;

    // Raised after this rectangle's size changed; see the class comment.
    Event<> OnSizeChangedEvent;

    // For the parent: re-reads everything after a change of its rectangle. Not for game code.
    void ParentRectChanged();

private:
    Rect ComputeRect(const Rect& parentRect) const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect CurrentParentRect(std::uint64_t parentId) const;
    void Sync() const;
    void SetLocalXY(glm::vec2 xy) const;
    template <class F> void Change(F&& mutate);
    void AfterRectChanged(const Rect& before, const Rect& after);

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    // What the local position was last measured against (see Sync).
    mutable bool synced_ = false;
    mutable std::uint64_t parentId_ = 0;
    mutable Rect parentRect_{};
    mutable glm::vec2 local_{0.0f};
    mutable Ref<GameObject> parentObject_;
    mutable Ref<RectTransform> parentRectCache_;
};

// Which rectangle properties a layout drives, for the record a layout group keeps.
enum class DrivenTransformProperties : unsigned {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Rotation = 1 << 4,
    ScaleX = 1 << 5,
    ScaleY = 1 << 6,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    PivotX = 1 << 14,
    PivotY = 1 << 15,
    Pivot = PivotX | PivotY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties& operator|=(DrivenTransformProperties& a, DrivenTransformProperties b) {
    return a = a | b;
}

// The record of which children's properties a layout currently controls (one tracker per
// driver, as each layout group keeps its own). It only records:
// nothing stops other code from writing a driven property (the layout overwrites it at its next
// pass).
class DrivenRectTransformTracker {
public:
    struct Entry {
        Ref<Object> driver;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };
    void Add(Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    // What is recorded for `rect` (None when nothing).
    DrivenTransformProperties PropertiesOf(const RectTransform* rect) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::uint64_t, std::size_t> index_; // by rect id, for one driver
};

class RectTransformUtility {
public:
    // Whether a screen pixel (bottom-left origin) falls inside the rectangle, as seen through
    // `camera`; with none, the screen-space view (pixels are world x, y). Minimum edges count
    // inside, maximum edges outside.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint,
                                             const Camera* camera = nullptr);
    // The screen point in the rectangle's own space (origin at the pivot); false when the view
    // ray misses the rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    // A world point to screen pixels through `camera`; with none, its x and y.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

} // namespace engine

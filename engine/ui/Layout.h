#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class LayoutGroup;

// What a widget tells the layout groups about its size. A value below 0 means "no opinion":
// among the elements of an object, the one with the highest layoutPriority that has an opinion
// decides (ties: the largest value).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // The layout pass calls these before reading the sizes of that axis: all horizontal inputs
    // (children before parents), then the horizontal placement, then the same vertically.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// A child that layout groups leave out (and do not move) while it is set.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Size wishes written by the designer; values below 0 are unset. Has an effect while enabled.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, preferredWidth_ = -1.0f, flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f, preferredHeight_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

class LayoutUtility {
public:
    // Combined over the enabled layout elements of the rectangle's object. Axis 0 horizontal.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis); // never below the minimum
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // True when the object has layout ignorers (LayoutElement) and every one says ignoreLayout.
    static bool IgnoresLayout(const GameObject* go);
};

class LayoutRebuilder {
public:
    // Runs every layout group of the canvas that holds `rect` now (tests and code that reads
    // positions right after changing children).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The layout pass over one canvas tree (the UI pass calls this for every root canvas).
    static void RebuildTree(GameObject* root);
    // The layout pass over these groups, given in hierarchy order (parents before children).
    static void Rebuild(const std::vector<LayoutGroup*>& groups);
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the widgets and of game components that follow a rectangle's size.
class UIBehaviour : public Behaviour {
public:
    // Runs on every active and enabled UI behaviour of an object right after the size of its
    // RectTransform changed (its own size, its anchors, or a stretching parent's size), once
    // per change, before the change returns to the caller. It may resize other rectangles;
    // it must not resize its own rectangle again in a way that never settles.
    virtual void OnRectTransformDimensionsChange() {}

    bool IsActive() const { return isActiveAndEnabled(); }

    // What kind of widget part this is, so the UI passes walk trees without a type test per
    // kind. Set by the engine's widget classes' constructors.
    enum UiKind : unsigned {
        kCanvas = 1u << 0,
        kCanvasGroup = 1u << 1,
        kGraphic = 1u << 2,
        kImage = 1u << 3,
        kText = 1u << 4,
        kTouchWidget = 1u << 5,
        kLayoutGroup = 1u << 6,
        kSelectable = 1u << 7,
    };
    unsigned uiKind() const { return uiKind_; }

protected:
    unsigned uiKind_ = 0;
};

} // namespace engine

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

    // What kind of widget part this is (read with Component::uiKind), so the UI passes walk
    // trees without a type test per kind. Set by the engine's widget classes' constructors, one
    // bit per class: a component with a bit set is that class (or derives from it).
    enum UiKind : unsigned {
        kCanvas = 1u << 0,
        kCanvasGroup = 1u << 1,
        kGraphic = 1u << 2,
        kImage = 1u << 3,
        kText = 1u << 4,
        kTouchWidget = 1u << 5,
        kLayoutGroup = 1u << 6,
        kSelectable = 1u << 7,
        kCanvasScaler = 1u << 8,
    };

protected:
    void AddUiKind(unsigned kind) { uiKind_ = static_cast<std::uint16_t>(uiKind_ | kind); }
};

// The object's first component carrying `kind` (so of class T, see UIBehaviour::UiKind), in
// component order, disabled ones included: GetComponent<T> without its type test per component.
template <class T> T* FindUiPart(const GameObject* go, unsigned kind) {
    for (auto& c : go->components())
        if (c->uiKind() & kind) return static_cast<T*>(c.get());
    return nullptr;
}

} // namespace engine

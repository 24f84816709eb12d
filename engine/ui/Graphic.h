#pragma once

#include "engine/render/Color.h"
#include "engine/ui/UIBehaviour.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class Camera;
class RectTransform;

// Something drawn on a canvas: an Image or a Text. It needs a RectTransform, which it adds
// when it wakes (or when rectTransform() is first asked) if the object has none.
//
// Drawn while active and enabled under an enabled canvas, with colour x tintColor x the alpha
// of the canvas groups above. The pointer sees it while raycastTarget is set, it is active and
// enabled, and no canvas group above blocks raycasts; the topmost such graphic under the
// pointer takes the pointer (see EventSystem).
class Graphic : public UIBehaviour {
public:
    Graphic() { AddUiKind(kGraphic); }
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    // Multiplies colour when drawn, leaving `color` as the game set it: a Selectable writes its
    // state colour (normal, highlighted, pressed, disabled) here.
    Color tintColor{1.0f, 1.0f, 1.0f, 1.0f};

    RectTransform* rectTransform();
    const RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object, none when there is none.
    Canvas* canvas() const;

    // Whether a screen pixel falls on this graphic for the pointer (its rectangle; world-space
    // canvases through the main camera).
    virtual bool Raycast(glm::vec2 screenPoint) const;

    void Awake() override;
};

} // namespace engine

/*
 * Finds a graphic's rectangle and canvas and answers the pointer's hit test, which fails without a
 * RectTransform, an enabled canvas or, in world space, a camera.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

// Only looks the component up and may return null, unlike the overload above.
const RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    if (!UiSystem::UnderSettingsHolder(gameObject())) return nullptr;
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* c = FindUiPart<Canvas>(g, kCanvas); c && c->enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Canvas* c = canvas();
    if (!c) return false;
    const Camera* cam = nullptr;
    // The root's mode decides, so a canvas nested in a world-space one is hit through the camera
    // whatever its own mode.
    if (c->rootCanvas()->renderMode == RenderMode::WorldSpace) {
        cam = Canvas::EventCameraFor(gameObject());
        if (!cam) return false;
    }
    return RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, cam);
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

} // namespace engine

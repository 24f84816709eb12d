#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* Canvas::rectTransform() {
    if (RectTransform* rt = rect_.Get()) return rt;
    RectTransform* rt = RectTransform::Of(gameObject());
    rect_ = rt;
    return rt;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (FindUiPart<Canvas>(g, kCanvas)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* c = FindUiPart<Canvas>(g, kCanvas)) root = c;
    return root;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::UpdateCanvases();
}

std::vector<Canvas*> Canvas::All() {
    return UiSystem::Canvases();
}

const Camera* Canvas::EventCameraFor(const GameObject* go) {
    Canvas* top = nullptr;
    for (const GameObject* g = go; g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>()) top = c;
    if (top && top->renderMode == RenderMode::WorldSpace) return Camera::main();
    return nullptr;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    UiSystem::Start();
    UiSystem::AddSettingsHolder(gameObject());
}

void Canvas::OnDestroy() {
    UiSystem::RemoveSettingsHolder(gameObject());
}

void Canvas::OnEnable() {
    UiSystem::AddCanvas(this);
    UpdateScreenPlacement();
}

void Canvas::OnDisable() {
    UiSystem::RemoveCanvas(this);
}

void Canvas::UpdateScreenPlacement() {
    if (!isRootCanvas()) {
        scaleFactor_ = rootCanvas()->scaleFactor_;
        return;
    }
    if (renderMode == RenderMode::WorldSpace) {
        scaleFactor_ = 1.0f;
        return;
    }
    glm::vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float s = 1.0f;
    if (auto* scaler = FindUiPart<CanvasScaler>(gameObject(), kCanvasScaler); scaler && scaler->enabled())
        s = scaler->ComputeScaleFactor(screen);
    if (!(s > 1e-4f)) s = 1e-4f;
    scaleFactor_ = s;
    RectTransform* rt = rectTransform();
    // Twice a frame with the screen as it was: nothing to move, and no pose change to stamp
    // down the whole widget tree.
    if (PlacedFor(screen, s, rt)) return;
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);
    Transform* t = transform();
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(s));
    t->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

// Read from the rectangle and the transform themselves, so a move made by anyone else is seen.
// Only a canvas without a parent is judged: under a parent the world values would be
// recomputed through it, and a rounding difference would read as a change anyway.
bool Canvas::PlacedFor(glm::vec2 screen, float s, RectTransform* rt) const {
    const Transform* t = transform();
    if (t->parent()) return false;
    rt->rect(); // brings its record of the parent up to date, as the first change would
    return rt->anchorMin() == glm::vec2(0.0f) && rt->anchorMax() == glm::vec2(0.0f) &&
           rt->pivot() == glm::vec2(0.5f) && rt->sizeDelta() == screen / s &&
           t->localRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && t->localScale() == glm::vec3(s) &&
           t->localPosition() == glm::vec3(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    glm::vec2 ratio = screenSize / referenceResolution;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        float logWidth = std::log2(ratio.x);
        float logHeight = std::log2(ratio.y);
        return std::exp2(logWidth + (logHeight - logWidth) * t);
    }
    }
}

} // namespace engine

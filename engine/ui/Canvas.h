#pragma once

#include "engine/ui/UIBehaviour.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class RectTransform;
class Camera;

enum class RenderMode {
    // Drawn over everything, laid out in screen pixels divided by the scale factor.
    ScreenSpaceOverlay = 0,
    // Treated as an overlay here (there is one full-screen camera).
    ScreenSpaceCamera = 1,
    // A flat rectangle in the world, placed and sized by its own RectTransform and Transform;
    // drawn and hit through the main camera.
    WorldSpace = 2,
};

// The root of a widget tree. Widgets (graphics) under a canvas are drawn in hierarchy order,
// parents before children, siblings by sibling index: later ones on top, and the topmost one
// under the pointer receives it. Canvases nested in another canvas are part of it.
//
// A root screen-space canvas owns its Transform and RectTransform: at every UI pass (see
// UiSystem::UpdateCanvases) it sits at the screen centre, scaled by scaleFactor,
// with a rectangle of the screen size divided by scaleFactor. So children anchored to its
// corners follow the screen, and a child's world position is a screen pixel.
class Canvas : public UIBehaviour {
public:
    Canvas() { AddUiKind(kCanvas); }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases of a mode draw in ascending order (ties: creation order); higher is on top.
    int sortingOrder = 0;

    // Pixels per canvas unit: set by a CanvasScaler on the same object, 1 without one.
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform();

    // Re-runs the UI pass now: canvas sizes, then every layout group.
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects (roots and nested), in creation order.
    static std::vector<Canvas*> All();
    // The camera through which the pointer sees a widget: the main camera for one on a
    // world-space canvas, none for screen space.
    static const Camera* EventCameraFor(const GameObject* go);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // UI pass: places and sizes a root screen-space canvas for the current screen.
    void UpdateScreenPlacement();

private:
    // Whether the screen placement for `screen` at scale `s` is in place already.
    bool PlacedFor(glm::vec2 screen, float s, RectTransform* rt) const;

    float scaleFactor_ = 1.0f;
    Ref<RectTransform> rect_; // its own, once looked up (a RectTransform never changes objects)
};

// How a screen-space canvas turns the screen size into its scale factor.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() { AddUiKind(kCanvasScaler); }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: the factor itself.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the resolution the layout was authored for, and how the two axes
    // are blended: 0 follows the width, 1 the height, in between a logarithmic blend (so a
    // screen twice as wide and half as high keeps the scale at 0.5).
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    // The factor for a screen of this many pixels.
    float ComputeScaleFactor(glm::vec2 screenSize) const;
};

} // namespace engine

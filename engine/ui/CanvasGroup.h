#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Settings shared by a whole widget subtree. Groups nest: alphas multiply, and any group up
// the chain that is not interactable (or does not block raycasts) switches that off below it,
// up to and including a group marked ignoreParentGroups. A disabled group has no effect.
class CanvasGroup : public UIBehaviour {
public:
    CanvasGroup() { AddUiKind(kCanvasGroup); }
    // Multiplies the alpha of every graphic below; read clamped to [0, 1] when drawing.
    float alpha = 1.0f;
    // Selectables (buttons, sliders) below react to the pointer only while this is set.
    bool interactable = true;
    // Graphics below are seen by the pointer only while this is set (an invisible group at
    // alpha 0 still blocks unless this is cleared).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Awake() override;
    void OnDestroy() override;
};

// The combined effect of the groups above (and on) an object.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    static CanvasGroupState Of(const GameObject* go);
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// A button target that fades a canvas group fully in or out.
class CanvasGroupVisibilityToggle : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Above half visible goes to 0, otherwise to 1.
    void ToggleVisibility() {
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = group->alpha > 0.5f ? 0.0f : 1.0f;
    }
};

} // namespace game

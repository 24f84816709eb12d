/*
 * Registers the group's object with UiSystem from Awake to OnDestroy, and folds the enabled groups
 * from an object upward into one combined state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

void CanvasGroup::Awake() {
    UiSystem::AddSettingsHolder(gameObject());
}

void CanvasGroup::OnDestroy() {
    UiSystem::RemoveSettingsHolder(gameObject());
}

CanvasGroupState CanvasGroupState::Of(const GameObject* go) {
    CanvasGroupState s;
    // Most world texts hang far from any group: no type test per component up their parents.
    if (!UiSystem::UnderSettingsHolder(go)) return s;
    for (const GameObject* g = go; g; g = g->parentObject()) {
        bool stop = false;
        for (auto& c : g->components()) {
            if (!(c->uiKind() & UIBehaviour::kCanvasGroup) || !c->enabled()) continue;
            auto* group = static_cast<const CanvasGroup*>(c.get());
            s.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            s.interactable = s.interactable && group->interactable;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
            // Acted on only after the whole object is read, so its other groups still count: two
            // groups of alpha 0.5 under a 0.5 parent give 0.25 if either sets this, else 0.125.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

} // namespace engine

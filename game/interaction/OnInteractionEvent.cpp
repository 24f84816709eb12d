/*
 * Filters the Interactive's interactions by held item and earlier use before running its own list.
 */
#include "game/interaction/OnInteractionEvent.h"

#include "game/interaction/Interactive.h"
#include "game/items/ItemInstance.h"

namespace game {

void OnInteractionEvent::OnEnable() {
    if (auto* target = interactive.Get())
        target->OnInteraction.AddListener(this, &OnInteractionEvent::CountInteraction);
}

void OnInteractionEvent::OnDisable() {
    if (auto* target = interactive.Get())
        target->OnInteraction.RemoveListener(this, &OnInteractionEvent::CountInteraction);
}

void OnInteractionEvent::CountInteraction(InteractionData data) {
    // Tested before the single-use mark, so a try with empty hands or another item does not use it
    // up.
    if (requiresSpecificTool && (!data.InteractionItem || data.InteractionItem->Config() != specificTool))
        return;
    if (singleUse) {
        // Still needed after the listener is removed, because disabling and enabling the component
        // subscribes it again.
        if (_interacted) return;
        _interacted = true;
        if (auto* target = interactive.Get())
            target->OnInteraction.RemoveListener(this, &OnInteractionEvent::CountInteraction);
    }
    onInteraction.Invoke();
    if (destroyComponentOnInteraction) engine::Object::Destroy(this);
}

} // namespace game

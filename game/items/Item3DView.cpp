/*
 * Adds a view's tools, inactive ones included, to PlayerHands on Awake and takes them out on
 * OnDestroy; both steps are skipped while there is no PlayerHands instance.
 */
#include "game/items/Item3DView.h"

#include "game/combat/Tool.h"
#include "game/player/PlayerHands.h"
#include "engine/core/GameObject.h"

namespace game {

void Item3DView::Awake() {
    PlayerHands* hands = PlayerHands::Instance();
    if (!hands) return;
    // Authored hidden: the hands show the ones whose tool is selected.
    for (Tool* tool : gameObject()->GetComponentsInChildren<Tool>(true)) hands->AddTool(tool);
}

void Item3DView::OnDestroy() {
    PlayerHands* hands = PlayerHands::Instance();
    if (!hands) return;
    for (Tool* tool : gameObject()->GetComponentsInChildren<Tool>(true)) hands->RemoveTool(tool);
}

// The hook runs first, so listeners of the event meet a view that is already redrawn.
void Item3DView::UpdateView(ItemsVolume* items) {
    OnViewUpdated(items);
    OnViewUpdatedEvent.Invoke(items);
}

} // namespace game

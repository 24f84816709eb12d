/*
 * Switches the panel object on and off; hiding raises OnUiClosedEvent even with no panel or one
 * already hidden, so listeners must bear repeated calls.
 */
#include "game/items/inventory/ContainersManagerView.h"

#include "engine/core/GameObject.h"

namespace game {

void ContainersManagerView::ShowUi() {
    if (engine::GameObject* panel = uiPanel.Get()) panel->SetActive(true);
}

void ContainersManagerView::HideUi() {
    if (engine::GameObject* panel = uiPanel.Get()) panel->SetActive(false);
    OnUiClosedEvent.Invoke();
}

bool ContainersManagerView::IsShown() const {
    const engine::GameObject* panel = uiPanel.Get();
    return panel && panel->activeSelf();
}

} // namespace game

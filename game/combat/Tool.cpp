/*
 * Shows or hides a tool by switching its whole object on or off, and leaves the shared touch use
 * button to subclasses that want it.
 */
#include "game/combat/Tool.h"

#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "engine/core/GameObject.h"

namespace game {

void Tool::Show() {
    gameObject()->SetActive(true);
}

void Tool::Hide() {
    gameObject()->SetActive(false);
}

void Tool::SetTouchUseButton(bool shown) {
    MobileControl* set = MobileControl::Instane();
    UIElement* use = set ? set->ShovelBtn.Get() : nullptr;
    if (!use) return;
    if (shown) use->Show();
    else use->Hide();
}

} // namespace game

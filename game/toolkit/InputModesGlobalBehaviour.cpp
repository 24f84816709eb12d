/*
 * Applies the cursor settings of the current input mode, once at creation and again on each input
 * event.
 */
#include "game/toolkit/InputModesGlobalBehaviour.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "game/toolkit/GameInputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void InputModesGlobalBehaviour::Awake() {
    if (!ClaimAppLifetimeInstance(_instance, this)) return;
    GameInputManager::OnInputUpdatedEvent.AddListener(this, &InputModesGlobalBehaviour::ApplyCurrentMode);
    // The input manager may have raised its event before this subscription; if it does not exist
    // yet, the call does nothing and the manager's own Awake raises the event later.
    ApplyCurrentMode();
}

void InputModesGlobalBehaviour::OnDestroy() {
    // Only the copy that won the claim subscribed, so only it unsubscribes.
    if (_instance.Get() == this)
        GameInputManager::OnInputUpdatedEvent.RemoveListener(this,
                                                             &InputModesGlobalBehaviour::ApplyCurrentMode);
}

void InputModesGlobalBehaviour::ApplyCurrentMode() {
    // Without a manager the switches keep their present state.
    if (!GameInputManager::Instance()) return;
    bool mobile = GameInputManager::IsMobileInput();
    if (CursorLocked* locked = cursorLocked.Get())
        locked->SetEnabled(mobile ? mobileCursorLocked : pcCursorLocked);
    if (CursorVisible* visible = cursorVisible.Get())
        visible->SetEnabled(mobile ? mobileCursorVisible : pcCursorVisible);
}

} // namespace game

/*
 * Polls the key and the touch button each frame and feeds their edges into StartInput and
 * StopInput, which share one flag with outside callers.
 */
#include "game/interaction/InteractionInput.h"

#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"

namespace game {

void InteractionInput::StartInput() {
    if (_inputActive) return;
    // Changed before the event, so a listener already reads the new state.
    _inputActive = true;
    OnInputStartedEvent.Invoke();
}

void InteractionInput::StopInput() {
    if (!_inputActive) return;
    _inputActive = false;
    OnInputStoppedEvent.Invoke();
}

void InteractionInput::Update() {
    bool touch = !interactTouchButton.empty();
    bool wentDown = engine::Input::GetKeyDown(interactKey) ||
                    (touch && engine::TouchControls::GetButtonDown(interactTouchButton));
    bool wentUp = engine::Input::GetKeyUp(interactKey) ||
                  (touch && engine::TouchControls::GetButtonUp(interactTouchButton));
    // The press wins when one source goes down as the other goes up.
    if (wentDown) {
        StartInput(); // already active: nothing more this frame
    } else if (wentUp) {
        StopInput();
    }
}

} // namespace game

/*
 * Turns a press of exitKey into a request to the controller, which decides whether the current
 * setup may be left.
 */
#include "game/presentation/ViewSetupExitInput.h"

#include "game/presentation/ViewSetupController.h"
#include "engine/input/Input.h"

namespace game {

void ViewSetupExitInput::Update() {
    if (IsEnabled() && engine::Input::GetKeyDown(exitKey)) TryExitCurrentSetup();
}

void ViewSetupExitInput::TryExitCurrentSetup() {
    // Checked again because a button can call this directly, without passing through Update.
    if (IsDisabled()) return;
    if (ViewSetupController* controller = viewSetupController.Get()) controller->TryExitCurrentSetup();
}

} // namespace game

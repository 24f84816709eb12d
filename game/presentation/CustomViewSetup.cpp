/*
 * Hooks the setup's two notifications at the first frame and passes each on to the relays.
 * Applying and resetting both go through the scene's controller and do nothing without it.
 */
#include "game/presentation/CustomViewSetup.h"

#include "game/presentation/ViewSetupController.h"

namespace game {

void CustomViewSetup::Start() {
    setup.OnApplied.AddListener(this, &CustomViewSetup::RelayApplied);
    setup.OnDeApplied.AddListener(this, &CustomViewSetup::RelayDeApplied);
    _relaying = true;
}

void CustomViewSetup::OnDestroy() {
    // An object destroyed before its first frame never subscribed, so there is nothing to remove.
    if (!_relaying) return;
    setup.OnApplied.RemoveListener(this, &CustomViewSetup::RelayApplied);
    setup.OnDeApplied.RemoveListener(this, &CustomViewSetup::RelayDeApplied);
}

void CustomViewSetup::RelayApplied() {
    OnApplied.Invoke();
    onApplied.Invoke();
}

void CustomViewSetup::RelayDeApplied() {
    OnDeApplied.Invoke();
    onDeApplied.Invoke();
}

void CustomViewSetup::ApplySetup() {
    if (ViewSetupController* controller = ViewSetupController::Instance()) controller->ApplyNewSetup(setup, this);
}

void CustomViewSetup::ResetSetup() {
    ViewSetupController* controller = ViewSetupController::Instance();
    if (!controller) return;
    // The history is cleared before the default is applied, so the default does not land on top of
    // older setups.
    controller->ResetSetupHistory();
    controller->ApplyNewSetup(controller->defaultSetup);
}

} // namespace game

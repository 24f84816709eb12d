/*
 * Switches the target on and off from the locomotive's static start and stop events, for as long
 * as this component is enabled.
 */
#include "game/journey/ShowWhenLocomotiveIsControlled.h"

#include "game/journey/Locomotive.h"

namespace game {

void ShowWhenLocomotiveIsControlled::ShowTarget() {
    if (engine::GameObject* go = target.Get()) go->SetActive(true);
}

void ShowWhenLocomotiveIsControlled::HideTarget() {
    if (engine::GameObject* go = target.Get()) go->SetActive(false);
}

void ShowWhenLocomotiveIsControlled::OnEnable() {
    // The events report changes, not the current state, so a component enabled in the middle of a
    // drive keeps its target hidden until control next starts.
    HideTarget();
    Locomotive::OnStartControlEvent.AddListener(this, &ShowWhenLocomotiveIsControlled::ShowTarget);
    Locomotive::OnStopControlEvent.AddListener(this, &ShowWhenLocomotiveIsControlled::HideTarget);
}

// Disabling runs before destruction, so the static lists never keep a dead listener.
void ShowWhenLocomotiveIsControlled::OnDisable() {
    // Each removal names the same object and method pair that OnEnable added.
    Locomotive::OnStartControlEvent.RemoveListener(this, &ShowWhenLocomotiveIsControlled::ShowTarget);
    Locomotive::OnStopControlEvent.RemoveListener(this, &ShowWhenLocomotiveIsControlled::HideTarget);
}

} // namespace game

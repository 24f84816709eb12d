/*
 * Every mode change goes through SetActiveConfig, which filters the request, hides the previous
 * mode's objects, records the new mode and hands it to Apply. The toggle only chooses the target,
 * and the static forms forward to the newest manager, doing nothing when there is none.
 */
#include "game/presentation/CameraModeManager.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

void CameraModeManager::Start() {
    AToggleableEnabled::Start();
    for (auto& config : availableConfigs)
        if (CameraModeConfig* c = config.Get()) StaticFunctions::SetActive(c->ShowWhenActive, false);
    // Passing true lets the default apply even if the switch has already been voted off.
    SetActiveConfig(defaultConfig.Get(), true);
}

bool CameraModeManager::IsAvailable(const CameraModeConfig* config) const {
    for (auto& c : availableConfigs)
        if (c.Get() == config) return true;
    return false;
}

void CameraModeManager::SetActiveConfig(CameraModeConfig* config, bool ignoreEnabled) {
    if (!config || config == _activeConfig.Get()) return;
    if (!ignoreEnabled && !IsEnabled()) return;
    if (!IsAvailable(config)) return;

    // Hiding comes before Apply shows the new list, so an object listed in both modes ends up
    // shown.
    if (CameraModeConfig* previous = _activeConfig.Get())
        StaticFunctions::SetActive(previous->ShowWhenActive, false);
    _activeConfig.Reset(config);
    Apply(*config);
}

void CameraModeManager::Apply(CameraModeConfig& config) {
    if (engine::VirtualCamera* vcam = config.VirtualCamera.Get()) vcam->Prioritize();
    if (engine::Camera* cam = cameraComponent.Get()) cam->cullingMask = config.CameraCullingMask;
    if (PlayerCrosshair* crosshair = playerCrosshair.Get())
        crosshair->rayCastSettings.distance = config.InteractionRayLength;
    StaticFunctions::SetActive(config.ShowWhenActive, true);
}

void CameraModeManager::ToggleCameraMode(CameraModeConfig* config) {
    // Toggling the default while it is active picks the default again, which SetActiveConfig then
    // ignores.
    CameraModeConfig* target = config == _activeConfig.Get() ? defaultConfig.Get() : config;
    SetActiveConfig(target, false);
}

void CameraModeManager::ToggleCameraModeStatic(CameraModeConfig* config) {
    if (CameraModeManager* m = Instance()) m->ToggleCameraMode(config);
}

void CameraModeManager::SetActiveConfigStatic(CameraModeConfig* config) {
    if (CameraModeManager* m = Instance()) m->SetActiveConfig(config, false);
}

} // namespace game

/*
 * Adds look input to two stored angles each frame while enabled, and writes them to separate yaw
 * and pitch transforms, either of which may be unset.
 */
#include "game/combat/PlayerTurretRotationController.h"

#include "game/presentation/SettingsManager.h"
#include "game/toolkit/GameInputManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace game {

void PlayerTurretRotationController::Update() {
    if (IsDisabled()) return;
    const float scale = sensitivity * SettingsManager::Sensitivity();
    // The stored angle itself is clamped, so input past the limit does not pile up: at 29 degrees,
    // +5 gives 30, and a following -1 turns back to 29 at once.
    _verticalRotation = engine::Mathf::Clamp(_verticalRotation + GameInputManager::GetAxisRaw("Mouse Y") * scale,
                                             -maxVerticalRotation, maxVerticalRotation);
    _horizontalRotation = engine::Mathf::Clamp(_horizontalRotation + GameInputManager::GetAxisRaw("Mouse X") * scale,
                                               -maxHorizontalRotation, maxHorizontalRotation);
    if (engine::Transform* yaw = horizontalRotationObject.Get()) yaw->SetLocalEulerAngles({0.0f, _horizontalRotation, 0.0f});
    if (engine::Transform* pitch = verticalRotationObject.Get())
        pitch->SetLocalEulerAngles({_verticalRotation, 0.0f, 0.0f});
}

} // namespace game

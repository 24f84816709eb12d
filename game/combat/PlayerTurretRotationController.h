#pragma once

#include "game/toolkit/AToggleableDisabled.h"
#include "game/toolkit/TransformRef.h"

namespace game {

// Aims a manned turret with the look input, within its limits. Off unless voted on (the turret
// votes it on while manned). The angles persist: the turret stays where the last gunner left it.
class PlayerTurretRotationController : public AToggleableDisabled {
public:
    TransformRef horizontalRotationObject;
    TransformRef verticalRotationObject;
    // Degrees either side of the rest pose.
    float maxVerticalRotation = 30.0f;
    float maxHorizontalRotation = 90.0f;
    float sensitivity = 1.0f;
    float _verticalRotation = 0.0f;
    float _horizontalRotation = 0.0f;

    void Update() override;
};

} // namespace game

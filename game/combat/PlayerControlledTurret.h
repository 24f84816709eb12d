#pragma once

#include "engine/core/Component.h"

namespace game {

class CustomViewSetup;
class PlayerTurretRotationController;
class PlayerTurretShootingController;

// A turret the player can man: its interaction calls TryTakeControl; while manned its two
// controllers are voted on and its view setup holds the camera and controls.
class PlayerControlledTurret : public engine::Behaviour {
public:
    PlayerControlledTurret() { SetFramePhases(0); }

    engine::Ref<PlayerTurretRotationController> rotationController;
    engine::Ref<PlayerTurretShootingController> shootingController;
    engine::Ref<CustomViewSetup> turretViewSetup;

    // Asks the scene's turrets manager, if there is one, to man this turret.
    void TryTakeControl();
    void OnTakeControl();
    void OnStopControl();

    // A turret destroyed while manned gives the view, the touch set and the hand back.
    void OnDestroy() override;
};

} // namespace game

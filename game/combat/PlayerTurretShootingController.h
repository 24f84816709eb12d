#pragma once

#include "game/toolkit/AToggleableDisabled.h"
#include "engine/audio/AudioSource.h"

namespace game {

class TurretBulletsContainer;
class TurretBulletsDetector;
class Weapon;

// Fires a manned turret while the use button is held, paying one bullet of the first listed
// box that has any for each shot (however many projectiles the shot spawns). With no bullets
// left, a press clicks once. Off unless voted on (the turret votes it on while manned).
class PlayerTurretShootingController : public AToggleableDisabled {
public:
    engine::Ref<TurretBulletsDetector> bulletsDetector;
    engine::Ref<Weapon> turretWeapon;
    // Looping, while firing.
    engine::Ref<engine::AudioSource> shootingAudio;
    engine::Ref<engine::AudioSource> noAmmoAudio;

    void Update() override;

private:
    // False when no listed box has bullets.
    bool TryFire();
    void SetShootingAudio(bool on);
};

} // namespace game

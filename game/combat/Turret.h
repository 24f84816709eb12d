#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

class TurretTargetsScanner;
class Weapon;

// The automatic turret: each frame it turns at once to the first target its scanner lists and
// fires whenever its weapon is ready; its loop sound runs while it has targets.
class Turret : public engine::Behaviour {
public:
    engine::Ref<Weapon> turretWeapon;
    engine::Ref<TurretTargetsScanner> targetsScanner;
    // Looping.
    engine::Ref<engine::AudioSource> shootingSoundSource;
    // Aiming directions are measured from here.
    TransformRef rotationOrigin;
    // Turned about the world's vertical axis.
    TransformRef horizontalRotationObject;
    // Tilted about its local x axis.
    TransformRef verticalRotationObject;
    // The last aiming angles, degrees.
    glm::vec3 _rotationTarget{0.0f};

    void Update() override;

private:
    void AimAt(const glm::vec3& target);
};

} // namespace game

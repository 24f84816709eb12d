/*
 * Each frame the oldest target in the scanner's list is aimed at and the weapon is asked to fire.
 * The weapon's own timer sets the rate of fire, so asking every frame is fine. The sound follows
 * whether the list is empty, not the shots themselves.
 */
#include "game/combat/Turret.h"

#include "game/combat/TurretTarget.h"
#include "game/combat/TurretTargetsScanner.h"
#include "game/combat/Weapon.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace game {

void Turret::Update() {
    TurretTargetsScanner* scanner = targetsScanner.Get();
    const std::vector<TurretTarget*> targets = scanner ? scanner->GetTargetsInView() : std::vector<TurretTarget*>{};
    if (!targets.empty()) {
        AimAt(targets.front()->transform()->position());
        if (Weapon* weapon = turretWeapon.Get()) weapon->TryFire();
    }
    if (engine::AudioSource* loop = shootingSoundSource.Get()) {
        if (!targets.empty() && !loop->isPlaying()) loop->Play();
        else if (targets.empty() && loop->isPlaying()) loop->Stop();
    }
}

void Turret::AimAt(const glm::vec3& target) {
    const engine::Transform* origin = rotationOrigin.Get();
    if (!origin) return;
    const glm::vec3 direction = target - origin->position();
    // A target at the origin itself gives no direction to look along; both pivots then keep their
    // last pose.
    if (glm::dot(direction, direction) < 1e-10f) return;
    _rotationTarget = engine::Quat::ToEuler(engine::Quat::LookRotation(direction));
    if (engine::Transform* yaw = horizontalRotationObject.Get()) yaw->SetEulerAngles({0.0f, _rotationTarget.y, 0.0f});
    if (engine::Transform* pitch = verticalRotationObject.Get())
        pitch->SetLocalEulerAngles({_rotationTarget.x, 0.0f, 0.0f});
}

} // namespace game

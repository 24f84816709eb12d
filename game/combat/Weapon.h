#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "game/toolkit/TransformRef.h"

#include <vector>

namespace game {

class Bullet;

// A gun that turrets fire: a shot of `projectilesInOneShot` bullets along the muzzle's forward
// axis, at most once per `fireRate` seconds. Callers call TryFire at most once per frame: the
// ready flag is cleared only by the next frame's step.
class Weapon : public engine::Behaviour {
public:
    float fireRate = 1.0f;
    float fireTimer = 0.0f;
    bool isReadyToFire = false;
    // May be absent: the shot is then silent.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> fireClips;
    // The projectile's template.
    engine::TemplateRef bulletPrefab;
    TransformRef muzzle;
    float bulletSpeed = 100.0f;
    int projectilesInOneShot = 10;
    // Shown for `muzzleFlashTime` seconds after each shot, so a shot is seen as well as heard.
    engine::Ref<engine::GameObject> muzzleFlash;
    float muzzleFlashTime = 0.06f;

    // Fires when ready; returns whether it was.
    bool TryFire();
    // Fires without the readiness test.
    void Fire();

    void Start() override;
    void Update() override;

protected:
    virtual void SpawnProjectile();

private:
    void PlayShotSound();
    void FlashMuzzle();
};

// A weapon of many pellets; the same as Weapon.
class Shotgun : public Weapon {};

// Shared by the revolver: one bullet from `prefab` at the muzzle's pose, still and shown, then
// pushed by `velocity`. None when the template is missing.
Bullet* LaunchBullet(const engine::TemplateRef& prefab, const engine::Transform& muzzle, const glm::vec3& velocity);

// One of `clips`, drawn uniformly, at a pitch from 0.9 to 1.1. An empty list, a source missing
// or clips gone are skipped, so a gun without sounds fires silently.
void PlayRandomShot(engine::AudioSource* source, const std::vector<engine::Ref<engine::AudioClip>>& clips);

} // namespace game

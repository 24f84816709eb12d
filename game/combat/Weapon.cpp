/*
 * Counts time up to fireRate, lets TryFire shoot once that is reached, and starts the count again
 * with each shot. The launch and sound steps are free functions, so a gun that is not a Weapon can
 * use them too.
 */
#include "game/combat/Weapon.h"

#include "game/combat/Bullet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

Bullet* LaunchBullet(const engine::TemplateRef& prefab, const engine::Transform& muzzle, const glm::vec3& velocity) {
    if (prefab.empty()) return nullptr;
    auto* bullet = engine::Templates::Instantiate<Bullet>(prefab.name, muzzle.position(), muzzle.rotation());
    if (!bullet) return nullptr;
    bullet->ResetPhysics();
    bullet->Show();
    bullet->AddForce(velocity);
    return bullet;
}

void PlayRandomShot(engine::AudioSource* source, const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (!source || clips.empty()) return;
    // With 3 clips the index is 0, 1 or 2; this relies on Range leaving out its upper bound.
    engine::AudioClip* clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
    if (!clip) return;
    source->clip = clip;
    source->pitch = engine::Random::Range(0.9f, 1.1f);
    source->Play();
}

void Weapon::Start() {
    // Ready at once: the first shot needs no wait.
    fireTimer = fireRate;
}

void Weapon::Update() {
    if (fireTimer < fireRate) {
        fireTimer += engine::Time::deltaTime();
        isReadyToFire = false;
    } else {
        isReadyToFire = true;
    }
}

bool Weapon::TryFire() {
    const bool wasReady = isReadyToFire;
    if (wasReady) Fire();
    return wasReady;
}

void Weapon::Fire() {
    SpawnProjectile();
    PlayShotSound();
    FlashMuzzle();
    fireTimer = 0.0f;
}

void Weapon::FlashMuzzle() {
    engine::GameObject* flash = muzzleFlash.Get();
    if (!flash) return;
    flash->SetActive(true);
    // The delayed call keeps a reference rather than a pointer, as the flash may be gone when the
    // time is up.
    engine::Ref<engine::GameObject> handle(flash);
    Invoke([handle] { if (engine::GameObject* f = handle.Get()) f->SetActive(false); }, muzzleFlashTime);
}

void Weapon::SpawnProjectile() {
    const engine::Transform* from = muzzle.Get();
    // Without a muzzle no bullet flies, yet the sound, the flash and the timer reset still follow.
    if (!from) return;
    // Every pellet of a shot flies the same path: there is no spread.
    for (int i = 0; i < projectilesInOneShot; ++i) LaunchBullet(bulletPrefab, *from, from->forward() * bulletSpeed);
}

void Weapon::PlayShotSound() {
    PlayRandomShot(audioSource.Get(), fireClips);
}

} // namespace game

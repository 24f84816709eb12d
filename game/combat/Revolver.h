#pragma once

#include "game/combat/Tool.h"
#include "game/economy/AmmoType.h"
#include "game/toolkit/TransformRef.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"

#include <memory>
#include <vector>

namespace game {

class Item3DView;
class ItemsVolume;
class RevolverItemInstance;

// The revolver in the player's hand. It sits on the revolver item's hand view and fires the
// cartridges of the held revolver item (its RevolverItemInstance), so the rounds travel with the
// item; it reloads from the player's reserve ammunition. Use (the use button held) fires at most
// once per `fireRate`; an empty cylinder clicks instead, once per `fireRate`; the reload button
// starts a reload that loads when its clip has played, and costs nothing if interrupted.
class Revolver : public Tool {
public:
    engine::Ref<Item3DView> item3DView;
    float fireRate = 1.0f;
    float fireTimer = 0.0f;
    bool isReadyToFire = false;
    engine::Ref<engine::AudioSource> shotAudioSource;
    engine::Ref<engine::AudioSource> reloadAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> fireClips;
    engine::TemplateRef bulletPrefab;
    // Spawn point and aiming axes of bullets.
    TransformRef muzzle;
    float bulletSpeed = 100.0f;
    AmmoType ammoType = AmmoType::Revolver;
    // Receives the triggers "idle", "shot" and "reload".
    engine::Ref<engine::Animator> animator;
    int projectilesInOneShot = 1;
    bool isAmmoInfinite = false;
    // Deflect each bullet by up to `spreadAngle` degrees, either way, about each axis.
    bool useSpread = false;
    float spreadAngle = 6.0f;
    // Played during a reload; its length is the reload time.
    engine::Ref<engine::AudioClip> reloadAudioClip;
    bool isReloading = false;

    // The bound instance's loaded rounds and capacity (0 while unbound).
    int LoadedAmmo() const;
    void SetLoadedAmmo(int value);
    int MaxLoadedAmmo() const;
    RevolverItemInstance* BoundInstance() const { return _revolverItemInstance.get(); }

    void Show() override;
    void Hide() override;
    // Fires when ready (a bound, loaded revolver).
    void Use() override;
    bool TryFire();
    // `instant` loads at once; otherwise after the reload clip.
    void TryReload(bool instant);
    void StopReloading();
    // Binds the held stack's revolver item, or warns and keeps the binding it had.
    void UpdateRevolverInstance();
    void UpdateAmmoDisplay();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

protected:
    virtual void SpawnShotProjectiles();

private:
    void Fire();
    void HandleViewUpdated(ItemsVolume* items);
    engine::Routine Reload(int amount);
    void TakeFromReserve(int amount);

    std::shared_ptr<RevolverItemInstance> _revolverItemInstance;
    bool _listeningToAmmo = false;
    bool _listeningToView = false;
};

} // namespace game

/*
 * Fires, reloads and displays the rounds of the revolver item currently held. Enabling the
 * component or a change of the hand view binds that item, and the loaded count is read from and
 * written to it, never stored here. Update runs the fire timer and turns held or pressed buttons
 * into shots, clicks and reloads. A reload waits in a routine and moves rounds only at its end, so
 * whatever changes the binding or puts the revolver away also stops that routine.
 */
#include "game/combat/Revolver.h"

#include "game/combat/Weapon.h"
#include "game/economy/PlayerStatsManager.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/items/Item3DView.h"
#include "game/items/RevolverItemInstance.h"
#include "game/items/inventory/ItemsVolume.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/presentation/AmmoUI.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GamePanel.h"
#include "game/presentation/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace game {

namespace {

PlayerController* Controller() {
    Player* player = Player::Instance();
    return player ? player->PlayerController.Get() : nullptr;
}

// Zero for a vector too short to have a direction.
glm::vec3 DirectionOrZero(const glm::vec3& v) {
    // The threshold avoids a division by zero, which would spread NaN into rotations and bullet
    // velocities.
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

} // namespace

int Revolver::LoadedAmmo() const {
    return _revolverItemInstance ? _revolverItemInstance->BulletsLeft : 0;
}

void Revolver::SetLoadedAmmo(int value) {
    if (_revolverItemInstance) _revolverItemInstance->BulletsLeft = value;
}

int Revolver::MaxLoadedAmmo() const {
    return _revolverItemInstance ? _revolverItemInstance->MaxBulletsLoaded() : 0;
}

void Revolver::Start() {
    // Starts with the timer full, so the first shot does not wait out a whole `fireRate`.
    fireTimer = fireRate;
    if (PlayerStatsManager* stats = PlayerStatsManager::Instance()) {
        stats->OnAmmoChanged.AddListener(this, &Revolver::UpdateAmmoDisplay);
        _listeningToAmmo = true;
    }
}

void Revolver::OnEnable() {
    if (Item3DView* view = item3DView.Get()) {
        view->OnViewUpdatedEvent.AddListener(this, &Revolver::HandleViewUpdated);
        _listeningToView = true;
    }
    UpdateRevolverInstance();
    // A successful binding has already set this trigger through StopReloading; setting it here
    // also covers the case where nothing could be bound.
    if (engine::Animator* a = animator.Get()) a->SetTrigger("idle");
    UpdateAmmoDisplay();
}

void Revolver::OnDisable() {
    // Stopped before the binding is dropped, so no waiting reload is left to finish for a revolver
    // that was put away.
    StopReloading();
    if (Item3DView* view = item3DView.Get(); view && _listeningToView)
        view->OnViewUpdatedEvent.RemoveListener(this, &Revolver::HandleViewUpdated);
    _listeningToView = false;
    // Put away: no cartridge is spent from a revolver no longer held.
    _revolverItemInstance.reset();
}

void Revolver::OnDestroy() {
    StopReloading();
    if (PlayerStatsManager* stats = PlayerStatsManager::Instance(); stats && _listeningToAmmo)
        stats->OnAmmoChanged.RemoveListener(this, &Revolver::UpdateAmmoDisplay);
    _listeningToAmmo = false;
}

void Revolver::HandleViewUpdated(ItemsVolume*) {
    UpdateRevolverInstance();
}

void Revolver::UpdateRevolverInstance() {
    SelectedVolumeController* holder = PlayerData::SelectedVolumeController();
    const ItemsVolumePtr held = holder ? holder->GetCurrentVolume() : nullptr;
    auto instance = held ? std::dynamic_pointer_cast<RevolverItemInstance>(held->ItemInstance()) : nullptr;
    if (!instance) {
        engine::Log::Warning("Revolver active while revolver is not in hand!", this);
        // Returns before StopReloading, so a reload already running for the kept binding goes on.
        return;
    }
    _revolverItemInstance = std::move(instance);
    UpdateAmmoDisplay();
    // A reload started for the previous item must not load its rounds into this one. Binding the
    // same item again cancels a reload too, so each view update during a reload interrupts it.
    StopReloading();
}

void Revolver::UpdateAmmoDisplay() {
    UIManager* ui = UIManager::Instance();
    GamePanel* panel = ui ? ui->GamePanel.Get() : nullptr;
    AmmoUI* display = panel ? panel->AmmoUI.Get() : nullptr;
    // While unbound the display is left untouched and keeps the last text it was given.
    if (!display || !_revolverItemInstance) return;
    PlayerStatsManager* stats = PlayerStatsManager::Instance();
    display->UpdateAmmoText(LoadedAmmo(), stats ? stats->GetAmmo(ammoType) : 0, isAmmoInfinite);
}

void Revolver::Show() {
    Tool::Show();
    SetTouchUseButton(true);
    UpdateAmmoDisplay();
    if (engine::Animator* a = animator.Get()) a->SetTrigger("idle");
}

void Revolver::Hide() {
    isReloading = false;
    // Deactivating the object disables the component, which stops the reload.
    Tool::Hide();
    SetTouchUseButton(false);
}

void Revolver::Update() {
    PlayerController* controller = Controller();
    const bool useHeld = controller && controller->IsShovelButtonHold;
    // The timer is tested before it grows, so readiness comes one frame after it fills. With a
    // `fireRate` of 1.0 and frames of 0.25 s, the four frames after a shot bring it from 0 to 1.0
    // and the fifth may fire.
    if (fireTimer < fireRate) {
        fireTimer += engine::Time::deltaTime();
        isReadyToFire = false;
    } else {
        isReadyToFire = true;
        if (_revolverItemInstance && !isReloading && useHeld) {
            if (LoadedAmmo() > 0) {
                Use();
            } else if (LoadedAmmo() == 0) {
                if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("revolver_no_ammo");
                // Restarting the timer spaces out the clicks; otherwise holding the button on an
                // empty cylinder would start the sound every frame.
                fireTimer = 0.0f;
            }
        }
    }
    // Outside the timer test, so a press during the pause between shots still counts.
    if (controller && controller->IsReloadButtonPressed) TryReload(false);
}

void Revolver::Use() {
    TryFire();
}

bool Revolver::TryFire() {
    // Update sets the readiness flag. Checking the rounds here lets Fire subtract one without
    // going below zero.
    if (!isReadyToFire || !_revolverItemInstance || LoadedAmmo() <= 0) return false;
    Fire();
    return true;
}

void Revolver::Fire() {
    if (engine::Animator* a = animator.Get()) {
        // A trigger still pending from a reload is cleared, so it cannot start the reload
        // animation after this shot.
        a->ResetTrigger("reload");
        a->SetTrigger("shot");
    }
    // The body turns to where the shot goes.
    if (PlayerVisualsRotator* rotator = PlayerData::PlayerVisualsRotator())
        if (engine::Camera* camera = PlayerData::PlayerCamera()) {
            glm::vec3 forward = camera->transform()->forward();
            // Dropping the height keeps the body upright as it turns. A camera looking straight up
            // or down leaves nothing to normalize, and the direction becomes zero.
            forward.y = 0.0f;
            rotator->InstantFaceDirection(DirectionOrZero(forward), false);
        }
    SpawnShotProjectiles();
    PlayRandomShot(shotAudioSource.Get(), fireClips);
    fireTimer = 0.0f;
    // One round pays for the whole shot: with six loaded and `projectilesInOneShot` at 3, three
    // bullets leave and five rounds remain.
    SetLoadedAmmo(LoadedAmmo() - 1);
    UpdateAmmoDisplay();
}

void Revolver::SpawnShotProjectiles() {
    const engine::Transform* from = muzzle.Get();
    if (!from) return;
    for (int i = 0; i < projectilesInOneShot; ++i) {
        glm::vec3 direction = from->forward();
        if (item3DView && item3DView->ThisInstanceIsForThirdPerson()) {
            // Seen from behind, shots go where the crosshair points, not where the model aims.
            const PlayerCrosshair* crosshair = PlayerCrosshair::Instance();
            const engine::Camera* camera = PlayerData::PlayerCamera();
            if (crosshair && camera) {
                // The muzzle sits beside the camera's line of sight, so the bullet is aimed at a
                // far point on that line instead of flying parallel to it. With a unit forward
                // vector and a muzzle 1 unit to the side, the shot turns inward by about 0.2
                // degrees.
                const glm::vec3 aimPoint = camera->transform()->position() + crosshair->GetForwardVector() * 300.0f;
                direction = DirectionOrZero(aimPoint - from->position());
            }
        }
        if (useSpread) {
            // Either way about each axis: a spread never pulls every shot to one side.
            const float a = engine::Random::Range(-spreadAngle, spreadAngle);
            const float b = engine::Random::Range(-spreadAngle, spreadAngle);
            // Read from right to left: the direction is tilted about the muzzle's right axis
            // first, then swung about its up axis.
            direction = engine::Quat::AngleAxis(a, from->up()) * engine::Quat::AngleAxis(b, from->right()) * direction;
        }
        LaunchBullet(bulletPrefab, *from, direction * bulletSpeed);
    }
}

void Revolver::TryReload(bool instant) {
    // Refusing while `isReloading` is set keeps a second press from starting a second routine that
    // would load again.
    if (!_revolverItemInstance || LoadedAmmo() == MaxLoadedAmmo() || isReloading) return;
    PlayerStatsManager* stats = PlayerStatsManager::Instance();
    // The stats are needed only for a limited reserve, so an infinite one reloads without them.
    if (!isAmmoInfinite && !stats) return;
    const int available = isAmmoInfinite ? std::numeric_limits<int>::max() : stats->GetAmmo(ammoType);
    if (available <= 0) return;
    // Limited by the free chambers and by the reserve: with a capacity of 6, two loaded and 3 in
    // reserve, min(4, 3) loads 3. An infinite reserve counts as the largest int, so the free
    // chambers alone decide.
    const int toLoad = std::min(MaxLoadedAmmo() - LoadedAmmo(), available);
    if (toLoad <= 0) return;
    if (instant) {
        SetLoadedAmmo(LoadedAmmo() + toLoad);
        TakeFromReserve(toLoad);
        UpdateAmmoDisplay();
        return;
    }
    StartRoutine(Reload(toLoad));
}

engine::Routine Revolver::Reload(int amount) {
    isReloading = true;
    if (engine::Animator* a = animator.Get()) {
        a->ResetTrigger("shot");
        a->SetTrigger("reload");
    }
    engine::AudioClip* clip = reloadAudioClip.Get();
    if (engine::AudioSource* source = reloadAudioSource.Get(); source && clip) {
        source->clip = clip;
        source->Play();
    }
    // No rounds have moved yet, which is why an interrupted reload costs nothing. Without a clip
    // the wait is zero seconds.
    co_await engine::WaitForSeconds(clip ? clip->length() : 0.0f);
    isReloading = false;
    // The reserve may have shrunk during the wait: take at most what it holds now.
    int take = amount;
    if (!isAmmoInfinite) {
        PlayerStatsManager* stats = PlayerStatsManager::Instance();
        // If 4 were asked for and the reserve has dropped to 1, only 1 is loaded and removed. If
        // the stats are gone, nothing is.
        take = stats ? std::min(amount, stats->GetAmmo(ammoType)) : 0;
    }
    if (take <= 0 || !_revolverItemInstance) co_return;
    SetLoadedAmmo(LoadedAmmo() + take);
    TakeFromReserve(take);
    UpdateAmmoDisplay();
}

void Revolver::TakeFromReserve(int amount) {
    if (isAmmoInfinite) return;
    if (PlayerStatsManager* stats = PlayerStatsManager::Instance()) stats->RemoveAmmo(ammoType, amount);
}

void Revolver::StopReloading() {
    // Ends a Reload still in its wait. That routine then never reaches the line that clears
    // `isReloading`, so the flag is cleared here; left set, it would block firing and every later
    // reload.
    StopAllRoutines();
    isReloading = false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("idle");
}

} // namespace game

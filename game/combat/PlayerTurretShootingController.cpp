/*
 * Fires the turret while the shovel button is held, taking rounds from the boxes its detector
 * reports. Each frame ends with the looping sound matched to the outcome: on while a box can feed
 * the weapon, off otherwise.
 */
#include "game/combat/PlayerTurretShootingController.h"

#include "game/combat/TurretBulletsContainer.h"
#include "game/combat/TurretBulletsDetector.h"
#include "game/combat/Weapon.h"
#include "game/player/Player.h"

namespace game {

void PlayerTurretShootingController::Update() {
    Player* player = Player::Instance();
    const PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    if (IsDisabled() || !controller || !controller->IsShovelButtonHold) {
        SetShootingAudio(false);
        return;
    }
    if (TryFire()) return;
    SetShootingAudio(false);
    // Tested on the press, not the hold, so the empty click does not restart every frame.
    if (controller->IsShovelButtonPressed)
        if (engine::AudioSource* click = noAmmoAudio.Get()) click->Play();
}

bool PlayerTurretShootingController::TryFire() {
    TurretBulletsDetector* detector = bulletsDetector.Get();
    if (!detector) return false;
    TurretBulletsContainer* feeding = nullptr;
    // The first bound box with rounds feeds the gun; the next one takes over once it is empty.
    for (TurretBulletsContainer* box : detector->BulletsContainers())
        if (box->IsBound() && box->BulletsLeft() > 0) {
            feeding = box;
            break;
        }
    if (!feeding) return false;
    // A round is spent only when the weapon really fires, not on frames between shots.
    if (Weapon* weapon = turretWeapon.Get(); weapon && weapon->TryFire()) feeding->SetBulletsLeft(feeding->BulletsLeft() - 1);
    // Firing also while the weapon cools down between shots.
    SetShootingAudio(true);
    return true;
}

void PlayerTurretShootingController::SetShootingAudio(bool on) {
    engine::AudioSource* loop = shootingAudio.Get();
    // Acts only on a change, since calling Play each frame would keep restarting the loop.
    if (!loop || loop->isPlaying() == on) return;
    if (on) loop->Play();
    else loop->Stop();
}

} // namespace game

/*
 * Connects one turret to the turrets manager. A request to man it goes to the manager, and the two
 * control callbacks switch aiming, firing and the view together, each part being optional.
 */
#include "game/combat/PlayerControlledTurret.h"

#include "game/combat/PlayerTurretRotationController.h"
#include "game/combat/PlayerTurretShootingController.h"
#include "game/combat/PlayerTurretsControlManager.h"
#include "game/presentation/CustomViewSetup.h"

namespace game {

void PlayerControlledTurret::TryTakeControl() {
    if (PlayerTurretsControlManager* manager = PlayerTurretsControlManager::Instance())
        manager->StartTurretControl(this);
}

void PlayerControlledTurret::OnTakeControl() {
    // The turret passes itself as the voter, and OnStopControl withdraws the vote under the same
    // identity; the two methods must stay mirrored.
    if (PlayerTurretRotationController* aim = rotationController.Get()) aim->SetEnabled(true, this);
    if (PlayerTurretShootingController* fire = shootingController.Get()) fire->SetEnabled(true, this);
    if (CustomViewSetup* view = turretViewSetup.Get()) view->ApplySetup();
}

void PlayerControlledTurret::OnStopControl() {
    if (PlayerTurretRotationController* aim = rotationController.Get()) aim->SetEnabled(false, this);
    if (PlayerTurretShootingController* fire = shootingController.Get()) fire->SetEnabled(false, this);
    if (CustomViewSetup* view = turretViewSetup.Get()) view->ResetSetup();
}

void PlayerControlledTurret::OnDestroy() {
    // Reported whether or not the turret is manned; the manager may already be gone.
    if (PlayerTurretsControlManager* manager = PlayerTurretsControlManager::Instance())
        manager->ReleaseDestroyedTurret(this);
}

} // namespace game

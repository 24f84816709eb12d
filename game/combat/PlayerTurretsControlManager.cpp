/*
 * Moves the player between walking and manning a turret. Taking a turret first lets go of the one
 * held, then records the new one, tells it, and swaps the controls. The exit input, the player's
 * death and the turret's own destruction all end in Release, so everything is given back in a
 * single place.
 */
#include "game/combat/PlayerTurretsControlManager.h"

#include "game/combat/PlayerControlledTurret.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "game/toolkit/GameInputManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"

namespace game {

namespace {

// The touch set's turret-only buttons instead of its walking ones, or back; the hand model
// hidden while manning.
void ShowTurretControls(bool manning) {
    if (MobileControl* set = MobileControl::Instane()) {
        if (UIElement* turret = set->TurretViewOnlyUi.Get()) manning ? turret->Show() : turret->Hide();
        if (UIElement* walking = set->PlayerViewOnlyUi.Get()) manning ? walking->Hide() : walking->Show();
    }
    if (engine::GameObject* hand = PlayerData::HandObject()) hand->SetActive(!manning);
}

} // namespace

void PlayerTurretsControlManager::Start() {
    Player* player = Player::Instance();
    _playerHealth = player ? player->PlayerHealth.Get() : nullptr;
    if (PlayerHealth* health = _playerHealth.Get())
        health->OnUnAliveEvent.AddListener(this, &PlayerTurretsControlManager::HandlePlayerDied);
}

void PlayerTurretsControlManager::OnDestroy() {
    // Uses the reference kept by Start instead of asking Player again, so the listener is removed
    // from the same object it was added to.
    if (PlayerHealth* health = _playerHealth.Get())
        health->OnUnAliveEvent.RemoveListener(this, &PlayerTurretsControlManager::HandlePlayerDied);
}

void PlayerTurretsControlManager::Update() {
    const bool leave = GameInputManager::IsPcInput() ? engine::Input::GetKeyDown(exitKeyCode)
                                                     : engine::TouchControls::GetButtonDown("Leave");
    if (leave) StopTurretControl();
}

void PlayerTurretsControlManager::StartTurretControl(PlayerControlledTurret* targetTurret) {
    if (!targetTurret) return;
    // Taking the turret already manned also passes through here: it gets OnStopControl, then
    // OnTakeControl.
    StopTurretControl();
    _currentTurret.Reset(targetTurret);
    _currentTurretId = targetTurret->GetInstanceID();
    targetTurret->OnTakeControl();
    ShowTurretControls(true);
}

void PlayerTurretsControlManager::StopTurretControl() {
    if (PlayerControlledTurret* turret = _currentTurret.Get()) Release(turret);
}

void PlayerTurretsControlManager::ReleaseDestroyedTurret(PlayerControlledTurret* turret) {
    // Compares ids because CurrentTurret may already read none here. Zero means nothing is manned,
    // and the destruction of another turret changes nothing.
    if (turret && _currentTurretId != 0 && turret->GetInstanceID() == _currentTurretId) Release(turret);
}

void PlayerTurretsControlManager::Release(PlayerControlledTurret* turret) {
    // Both records are cleared before the turret is told, so a StopTurretControl call made from
    // inside OnStopControl finds an empty slot and does not release twice.
    _currentTurret.Reset(nullptr);
    _currentTurretId = 0;
    turret->OnStopControl();
    ShowTurretControls(false);
}

} // namespace game

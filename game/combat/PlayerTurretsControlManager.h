#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace game {

class PlayerControlledTurret;
class PlayerHealth;

// Mans at most one turret at a time: taking one hands the camera and controls to its setup,
// shows the touch set's turret buttons instead of the walking ones and hides the player's hand
// model; the exit key (desktop) or the touch button "Leave" gives them back. The newest
// instance wins and the slot is never cleared.
class PlayerTurretsControlManager : public engine::Behaviour {
public:
    PlayerTurretsControlManager() { SetFramePhases(kUpdatePhase); }

    static PlayerTurretsControlManager* Instance() { return instance_.Get(); }

    engine::KeyCode exitKeyCode = engine::KeyCode::None;

    void StartTurretControl(PlayerControlledTurret* targetTurret);
    void StopTurretControl();
    PlayerControlledTurret* CurrentTurret() const { return _currentTurret.Get(); }

    void Awake() override { instance_.Reset(this); }
    // Listens for the player's death: a dead gunner lets go of the turret, so a continued
    // run starts on foot with the walking controls and view.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class PlayerControlledTurret;
    // The manned turret is being destroyed: give everything back as leaving it does.
    void ReleaseDestroyedTurret(PlayerControlledTurret* turret);
    void Release(PlayerControlledTurret* turret);

    void HandlePlayerDied() { StopTurretControl(); }

    engine::Ref<PlayerHealth> _playerHealth;
    engine::Ref<PlayerControlledTurret> _currentTurret;
    // The manned turret by id: its handle may read none while it is being destroyed.
    std::uint64_t _currentTurretId = 0;

    static inline engine::Ref<PlayerTurretsControlManager> instance_;
};

} // namespace game

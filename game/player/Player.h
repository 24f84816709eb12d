#pragma once

#include "game/presentation/CameraModeManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

#include <glm/vec3.hpp>

namespace game {

class InteractionPossibilityProvider;

// The player's root and single instance: it holds the controller, the health, the camera, the
// camera-mode manager and the interaction possibility provider, and runs the death and respawn
// sequences.
//
// Every switch it turns off at death it turns on again at respawn, voting with itself as the
// client. When destroyed (a restart reloads the scene) it withdraws all of its votes, so the
// app-lifetime cursor switches do not stay free and visible for the next player.
class Player : public engine::Behaviour {
public:
    // The last created player; never cleared (reads none once destroyed).
    static Player* Instance() { return instance_.Get(); }

    engine::Ref<::game::InteractionPossibilityProvider> InteractionPossibilityProvider;
    engine::Ref<::game::PlayerController> PlayerController;
    // The player camera: other parts aim with it and turn billboards toward it.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<::game::PlayerHealth> PlayerHealth;
    engine::Ref<::game::CameraModeManager> CameraModeManager;
    // The player model's animator.
    engine::Ref<engine::Animator> animator;

    // Camera modes, controls and interaction off at once, the "die" animation when the camera
    // mode asks for it, and one second (game time) later the game-over panel with a free
    // cursor.
    void HandleDeath();
    // Undoes the death where the player stands. Showing the game panel and the touch buttons
    // again is the game controller's step.
    void Respawn();

    void SetPoint(engine::Transform* point);
    // The seat parents the player to itself; none un-parents.
    void SetParent(engine::Transform* parent);
    void SetPosition(const glm::vec3& position);
    // Turns to face the target at the player's own height.
    void RotateToDirection(const glm::vec3& target);
    void Show();
    void Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine GameOverRoutine();
    AToggleable* InteractionSwitch() const;

    static inline engine::Ref<Player> instance_;
};

} // namespace game

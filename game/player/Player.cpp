/*
 * Coordinates what happens to the player at death, respawn and removal. The health's death event
 * leads to HandleDeath, which switches off camera modes, control and interaction at once and
 * leaves the game-over screen to a delayed routine. The shared switches are set with this player
 * as the client, so Respawn can reverse its own requests and OnDestroy can discard those on the
 * interaction and cursor switches.
 */
#include "game/player/Player.h"

#include "game/toolkit/CursorLocked.h"
#include "game/toolkit/CursorVisible.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/presentation/UIManager.h"
#include "engine/core/GameObject.h"

namespace game {

void Player::Awake() {
    // The player that woke last becomes the instance, replacing an earlier one.
    instance_.Reset(this);
}

// Subscribing on enable and leaving on disable keeps a hidden-and-shown player from handling
// one death twice.
void Player::OnEnable() {
    // Several members carry the name of their type, so the type has to be written with its full
    // scope here.
    if (::game::PlayerHealth* health = PlayerHealth.Get())
        health->OnUnAliveEvent.AddListener(this, &Player::HandleDeath);
}

void Player::OnDisable() {
    if (::game::PlayerHealth* health = PlayerHealth.Get())
        health->OnUnAliveEvent.RemoveListener(this, &Player::HandleDeath);
}

void Player::OnDestroy() {
    if (AToggleable* interaction = InteractionSwitch()) interaction->DiscardClientRequests(this);
    // The cursor switches outlive the scene; a vote left by a dead player would keep the cursor
    // free and visible after a restart.
    if (CursorLocked* locked = CursorLocked::Instance()) locked->DiscardClientRequests(this);
    if (CursorVisible* visible = CursorVisible::Instance()) visible->DiscardClientRequests(this);
}

AToggleable* Player::InteractionSwitch() const {
    ::game::InteractionPossibilityProvider* provider = InteractionPossibilityProvider.Get();
    // Null without a provider; the callers test for it and skip the interaction step.
    return provider ? provider->GetInteractionSwitch() : nullptr;
}

void Player::HandleDeath() {
    if (::game::CameraModeManager* modes = CameraModeManager.Get()) modes->SetEnabled(false, this);
    if (::game::PlayerController* controller = PlayerController.Get()) {
        // The controller handles the death before it is disabled; Respawn goes the other way,
        // enabling it before HandleRespawn.
        controller->HandleDeath();
        controller->SetEnabled(false);
    }
    if (AToggleable* interaction = InteractionSwitch()) interaction->SetEnabled(false, this);

    ::game::CameraModeManager* modes = CameraModeManager.Get();
    CameraModeConfig* mode = modes ? modes->ActiveConfig() : nullptr;
    // The die animation plays only if the active camera mode asks for it; with no active mode it
    // is skipped.
    if (mode && mode->UseLegacyDeathAnimation)
        if (engine::Animator* anim = animator.Get()) {
            // A trigger stays set until a transition uses it, so an idle one left from a respawn
            // could otherwise compete with the death animation.
            anim->ResetTrigger("idle");
            anim->SetTrigger("die");
        }

    StartRoutine(GameOverRoutine());
}

engine::Routine Player::GameOverRoutine() {
    // The screen changes wait a second, while the switches in HandleDeath have already taken
    // effect.
    co_await engine::WaitForSeconds(1.0f);
    if (UIManager* ui = UIManager::Instance()) {
        if (::game::GameOverPanel* panel = ui->GameOverPanel.Get()) panel->Show();
        if (::game::GamePanel* panel = ui->GamePanel.Get()) panel->Hide();
    }
    if (MobileControl* buttons = MobileControl::Instane()) buttons->Hide();
    // These are requests in this player's name on switches that outlive the scene. Respawn sets
    // the opposite values under the same name, and OnDestroy withdraws them.
    if (CursorLocked* locked = CursorLocked::Instance()) locked->SetEnabled(false, this);
    if (CursorVisible* visible = CursorVisible::Instance()) visible->SetEnabled(true, this);
}

// Reverses the switches, controller state, health and animation changed by death; the panels and
// touch buttons are not touched here.
void Player::Respawn() {
    if (::game::CameraModeManager* modes = CameraModeManager.Get()) modes->SetEnabled(true, this);
    if (::game::PlayerController* controller = PlayerController.Get()) {
        controller->SetEnabled(true);
        controller->HandleRespawn();
    }
    if (AToggleable* interaction = InteractionSwitch()) interaction->SetEnabled(true, this);
    if (::game::PlayerHealth* health = PlayerHealth.Get()) health->HandleRespawn();
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger("idle");
    if (CursorLocked* locked = CursorLocked::Instance()) locked->SetEnabled(true, this);
    if (CursorVisible* visible = CursorVisible::Instance()) visible->SetEnabled(false, this);
}

void Player::SetPoint(engine::Transform* point) {
    if (!point) return;
    transform()->SetPositionAndRotation(point->position(), point->rotation());
}

void Player::SetParent(engine::Transform* parent) {
    transform()->SetParent(parent);
}

void Player::SetPosition(const glm::vec3& position) {
    transform()->SetPosition(position);
}

void Player::RotateToDirection(const glm::vec3& target) {
    // The argument is a position to face, not a direction. Its height is replaced by the player's
    // own so that the player turns without tilting: at height 1, a target of (3,5,4) is looked at
    // as (3,1,4).
    transform()->LookAt({target.x, transform()->position().y, target.z});
}

void Player::Show() {
    // Activation also runs OnEnable, which subscribes to the death event again after Hide has
    // dropped it through OnDisable.
    gameObject()->SetActive(true);
}

void Player::Hide() {
    gameObject()->SetActive(false);
}

} // namespace game

/*
 * Swings the shovel at a limited rate and opens the hit box that suits the view. Update counts the
 * pause down and calls Use while the button is held. Use strikes with the body's trigger in third
 * person, and Attack then runs in either view for the animation, the pause and the sound.
 */
#include "game/combat/Shovel.h"

#include "game/items/Item3DView.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttackTrigger.h"
#include "engine/core/Time.h"

namespace game {

bool Shovel::IsThirdPerson() const {
    const Item3DView* view = item3DView.Get();
    return view && view->ThisInstanceIsForThirdPerson();
}

void Shovel::Start() {
    // The first-person box gets the damage once, here; the third-person strike passes it anew with
    // each swing. A later change of `damage` therefore reaches only the latter.
    if (PlayerAttackTrigger* box = attackTrigger.Get()) box->Init(damage);
}

void Shovel::Update() {
    if (_attackTimer > 0.0f) {
        _attackTimer -= engine::Time::deltaTime();
        // Also returns in the frame that uses up the pause: with an `attackRate` of 1.0 and frames
        // of 0.25 s, the fifth frame after a swing is the first that can swing again.
        return;
    }
    Player* player = Player::Instance();
    PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    if (controller && controller->IsShovelButtonHold) Use();
}

void Shovel::Show() {
    Tool::Show();
    SetTouchUseButton(true);
}

void Shovel::Hide() {
    Tool::Hide();
    SetTouchUseButton(false);
}

void Shovel::Use() {
    if (IsThirdPerson())
        if (GlobalPlayerMeleeAttackTrigger* global = GlobalPlayerMeleeAttackTrigger::Instance())
            if (PlayerAttackTrigger* body = global->PlayerAttackTrigger.Get()) body->Attack(damage, attackDuration);
    Attack();
}

void Shovel::Attack() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(IsThirdPerson() ? thirdPersonAnimationTrigger : firstPersonAnimationTrigger);
    // Only Update honors this pause; a direct call to Use swings at once and restarts it.
    _attackTimer = attackRate;
    if (engine::AudioSource* source = audioSource.Get(); source && wooshClip) source->PlayOneShot(wooshClip.Get());
    ShowAttackTrigger();
}

void Shovel::ShowAttackTrigger() {
    // In third person the body's trigger was opened with its own duration, so this box stays shut.
    if (IsThirdPerson()) return;
    if (PlayerAttackTrigger* box = attackTrigger.Get()) box->Show();
}

void Shovel::HideAttackTrigger() {
    if (IsThirdPerson()) return;
    if (PlayerAttackTrigger* box = attackTrigger.Get()) box->Hide();
}

void Shovel::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The names must match those in the animation clip exactly; other events are ignored.
    if (event.functionName == "ShowAttackTrigger") ShowAttackTrigger();
    else if (event.functionName == "HideAttackTrigger") HideAttackTrigger();
}

} // namespace game

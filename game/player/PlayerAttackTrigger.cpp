/*
 * Runs a melee hit box as a timed window: a swing stores its damage, enables the collider and
 * starts a routine that disables it again. The collider's enabled state is the one record of
 * whether the box is open, so a hit, the timeout and disabling the component end a swing in the
 * same way.
 */
#include "game/player/PlayerAttackTrigger.h"

#include "game/combat/DamageHandler.h"
#include "game/combat/IDamageable.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayerAttackTrigger::Awake() {
    Hide();
}

void PlayerAttackTrigger::Attack(float attackDamage, float attackDuration) {
    _damage = attackDamage;
    _attackDuration = attackDuration;
    Show();
    // Ends the wait of an earlier swing, which would close this one early: swings of 0.5 s started
    // at 0 and 0.3 s must close at 0.8 s, not 0.5 s.
    StopAllRoutines();
    StartRoutine(FinishAttack(attackDuration));
}

engine::Routine PlayerAttackTrigger::FinishAttack(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Hide();
}

void PlayerAttackTrigger::Show() {
    if (engine::Collider* box = triggerCollider.Get()) box->SetEnabled(true);
}

void PlayerAttackTrigger::Hide() {
    if (engine::Collider* box = triggerCollider.Get()) box->SetEnabled(false);
}

bool PlayerAttackTrigger::IsOpen() const {
    const engine::Collider* box = triggerCollider.Get();
    return box && box->enabled();
}

void PlayerAttackTrigger::OnDisable() {
    StopAllRoutines();
    Hide();
}

void PlayerAttackTrigger::OnTriggerEnter(engine::Collider* other) {
    // Two colliders entering in one step: the first hit closed the box.
    if (!IsOpen() || !other || !other->gameObject()) return;
    // Something that takes no damage leaves the box open, so the swing can still land on a later
    // collider.
    auto* damageable = other->gameObject()->GetComponent<IDamageable>();
    if (!damageable) return;
    OnHitEvent.Invoke();
    DamageInfo info;
    info.Damage = _damage;
    info.DamageType = DamageType::Melee;
    info.IsTowardsPlayer = false;
    DamageHandler::ApplyDamage(damageable, info);
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
    Hide();
}

} // namespace game

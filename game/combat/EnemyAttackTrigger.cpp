/*
 * Opens a short hit window by activating the trigger's object, and closes it by timer or by the
 * first hit, whichever comes first.
 */
#include "game/combat/EnemyAttackTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/HealthContainer.h"
#include "game/player/PlayerHealth.h"

namespace game {

namespace {
constexpr float kOpenSeconds = 0.1f;
}

void EnemyAttackTrigger::Show() {
    // Activated before the routine starts, because the routine does not outlive the object's
    // active state.
    gameObject()->SetActive(true);
    StartRoutine(HideLater());
}

void EnemyAttackTrigger::Hide() {
    // Deactivating the object ends its routines, the pending close among them.
    gameObject()->SetActive(false);
}

engine::Routine EnemyAttackTrigger::HideLater() {
    co_await engine::WaitForSeconds(kOpenSeconds);
    Hide();
}

void EnemyAttackTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()) return;
    auto* health = other->gameObject()->GetComponent<PlayerHealth>();
    // Other colliders leave the window open, so touching scenery first does not use up the swing.
    if (!health) return;
    OnHit.Invoke();
    if (HealthContainer* container = health->HealthContainer.Get()) container->TakeDamage(damage);
    Hide();
}

} // namespace game

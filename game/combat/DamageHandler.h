#pragma once

#include "game/combat/DamageInfo.h"
#include "engine/core/Event.h"

namespace game {

class IDamageable;

// The one entry every hit the player deals goes through: each registered processor may
// rewrite the record, the target takes the final amount, then OnDamageAppliedEvent tells what
// was applied. Zombie attacks on the player do not come this way.
class DamageHandler {
public:
    // After the target took the final amount, with the target and the final record. Run-long:
    // listeners (class bonuses) remove themselves when withdrawn.
    static inline engine::Event<IDamageable*, DamageInfo> OnDamageAppliedEvent;

    // No clamping or sign test anywhere: the amount is what the last processor returned.
    static void ApplyDamage(IDamageable* damageable, DamageInfo damageInfo);

    // Forgets the processors and the listeners of the applied event (a new run).
    static void ResetRunState();
};

} // namespace game

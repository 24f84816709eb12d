#pragma once

#include "game/combat/DamageInfo.h"

namespace game {

class IDamageable;

// Rewrites a damage record on its way to its target (class bonuses scale damage by kind).
// Called from inside DamageHandler::ApplyDamage: it may register or unregister processors, which
// takes effect from the next hit on.
class IDamageProcessor {
public:
    virtual ~IDamageProcessor() = default;
    virtual DamageInfo ProcessDamage(IDamageable* damageable, DamageInfo damageInfo) = 0;
};

} // namespace game

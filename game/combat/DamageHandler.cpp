#include "game/combat/DamageHandler.h"

#include "game/combat/ActiveDamageProcessorsRegistry.h"
#include "game/combat/IDamageable.h"

namespace game {

void DamageHandler::ApplyDamage(IDamageable* damageable, DamageInfo damageInfo) {
    if (!damageable) return;
    // A processor may register or unregister processors while it runs: walk a copy, and skip
    // entries destroyed meanwhile.
    const auto processors = ActiveDamageProcessorsRegistry::GetObjectsList();
    for (const auto& entry : processors)
        if (IDamageProcessor* processor = entry.Get()) damageInfo = processor->ProcessDamage(damageable, damageInfo);
    damageable->TakeDamage(damageInfo.Damage);
    OnDamageAppliedEvent.Invoke(damageable, damageInfo);
}

void DamageHandler::ResetRunState() {
    ActiveDamageProcessorsRegistry::Clear();
    OnDamageAppliedEvent.RemoveAllListeners();
}

} // namespace game

#include "game/combat/DamageDummy.h"

#include "engine/core/Format.h"

namespace game {

void DamageDummy::TakeDamage(float damage) {
    if (engine::Text* text = damageText.Get()) text->SetText(engine::ToString(damage));
    _lastDamageHistoryQueue.push_back(damage);
    // One removal per hit, as the queue grows by one per hit.
    if (static_cast<int>(_lastDamageHistoryQueue.size()) > damageHistoryLength) _lastDamageHistoryQueue.pop_front();
    _lastDamageHistory.assign(_lastDamageHistoryQueue.begin(), _lastDamageHistoryQueue.end());
}

} // namespace game

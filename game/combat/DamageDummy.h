#pragma once

#include "game/combat/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <deque>
#include <vector>

namespace game {

// A training target: shows the last amount it took and keeps the most recent few.
class DamageDummy : public engine::Behaviour, public IDamageable {
public:
    DamageDummy() { SetFramePhases(0); }

    engine::Ref<engine::Text> damageText;
    // How many recent amounts to keep; 0 keeps none (the text still shows the last).
    int damageHistoryLength = 0;

    void TakeDamage(float damage) override;

    // The kept amounts, oldest first.
    const std::vector<float>& LastDamageHistory() const { return _lastDamageHistory; }

private:
    std::vector<float> _lastDamageHistory;
    std::deque<float> _lastDamageHistoryQueue;
};

} // namespace game

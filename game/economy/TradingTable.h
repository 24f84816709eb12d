#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

class SellTrigger;

// Pays for what its sell zone buys: a money sack appears at the spawn point, and the sale
// sound plays.
class TradingTable : public engine::Behaviour {
public:
    TradingTable() { SetFramePhases(0); }

    TransformRef sackSpawnPoint;
    // Template whose root carries a MoneySack.
    std::string moneySackPrefab;
    engine::Ref<SellTrigger> sellTrigger;
    engine::Ref<engine::AudioSource> audioSource;

    // Without a spawn point the sack appears on the table itself.
    void Sell(int price);
};

} // namespace game

/*
 * Turns one sale into a money sack worth the price and plays the sale sound, which does not depend
 * on a sack having been made.
 */
#include "game/economy/TradingTable.h"

#include "game/economy/MoneySack.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace game {

void TradingTable::Sell(int price) {
    engine::Transform* at = sackSpawnPoint.Get();
    if (!at) at = transform();
    if (auto* sack =
            engine::Templates::Instantiate<MoneySack>(moneySackPrefab, at->position(), at->rotation()))
        sack->SetMoneyValue(price);
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

} // namespace game

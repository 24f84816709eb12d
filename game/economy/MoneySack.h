#pragma once

#include "game/interaction/Interactive.h"
#include "engine/ui/Text.h"

namespace game {

// The pay of one sale, lying on the trading table: "$" and the amount float above it, and using
// it puts the amount into the money wallet and removes the sack.
class MoneySack : public Interactive {
public:
    engine::Ref<engine::TextMeshPro> moneyText;

    int MoneyValue() const { return _moneyValue; }
    // Stores the amount and redraws the text.
    void SetMoneyValue(int value);
    // The pick-up: deposit, "coins", and the sack's object goes. A sack already picked up this
    // frame (it goes at the frame's end) pays nothing more.
    void OnSackInteraction();

    void Awake() override;

private:
    void UpdateMoneyText();

    int _moneyValue = 0;
};

} // namespace game

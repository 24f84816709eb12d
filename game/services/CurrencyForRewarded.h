#pragma once

#include "game/services/AdsObject_Rewarded.h"

namespace game {

// Grants `amount` money, bonds, both or (neither flag set) nothing once its advertisement counted.
class CurrencyForRewarded : public AdsObject_Rewarded {
public:
    int amount = 0;
    bool moneyCurrency = false;
    bool bondCurrency = false;

protected:
    void ShowCountedBehaviour() override;
};

} // namespace game

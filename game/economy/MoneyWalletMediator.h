#pragma once

#include "game/economy/CurrencyWalletMediator.h"
#include "game/economy/MoneyWallet.h"

namespace game {

// Designer-bound money deposits and withdrawals. There is no bonds counterpart.
class MoneyWalletMediator : public CurrencyWalletMediator<MoneyWallet> {
protected:
    MoneyWallet* GetWallet() override { return MoneyWallet::Instance(); }
};

} // namespace game

#pragma once

#include "game/economy/CurrencyWalletUI.h"
#include "game/economy/MoneyWallet.h"

namespace game {

// Shows the money balance.
class MoneyWalletUI : public CurrencyWalletUI<MoneyWallet> {};

} // namespace game

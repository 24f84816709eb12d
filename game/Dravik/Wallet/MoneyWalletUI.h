#pragma once

#include "Dravik/Wallet/CurrencyWalletUI.h"
#include "Dravik/Wallet/MoneyWallet.h"

namespace game {

// Shows the money balance.
class MoneyWalletUI : public CurrencyWalletUI<MoneyWallet> {};

} // namespace game

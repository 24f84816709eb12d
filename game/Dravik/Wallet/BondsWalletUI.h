#pragma once

#include "Dravik/Wallet/BondsWallet.h"
#include "Dravik/Wallet/CurrencyWalletUI.h"

namespace game {

// Shows the bonds balance.
class BondsWalletUI : public CurrencyWalletUI<BondsWallet> {};

} // namespace game

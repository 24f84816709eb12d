#pragma once

#include "Dravik/Wallet/CurrencyWalletUI.h"
#include "Dravik/Wallet/BondsWallet.h"

namespace game {

// Shows the bonds balance.
class BondsWalletUI : public CurrencyWalletUI<BondsWallet> {};

} // namespace game

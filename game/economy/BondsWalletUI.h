#pragma once

#include "game/economy/BondsWallet.h"
#include "game/economy/CurrencyWalletUI.h"

namespace game {

// Shows the bonds balance.
class BondsWalletUI : public CurrencyWalletUI<BondsWallet> {};

} // namespace game

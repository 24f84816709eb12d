#pragma once

#include "game/economy/AppLifetimeWallet.h"

namespace game {

// The money wallet: earned by selling, spent at store shelves.
class MoneyWallet : public AppLifetimeWallet<MoneyWallet> {};

} // namespace game

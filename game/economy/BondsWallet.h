#pragma once

#include "game/economy/AppLifetimeWallet.h"

namespace game {

// The bonds wallet: found in the world, spent on player classes.
class BondsWallet : public AppLifetimeWallet<BondsWallet> {};

} // namespace game

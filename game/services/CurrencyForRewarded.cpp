/*
 * Pays a counted advertisement's reward into the wallets its flags select. The flags are tested
 * independently: with both set, an amount of 50 pays 50 into each wallet, and a missing wallet
 * loses only its own share.
 */
#include "game/services/CurrencyForRewarded.h"

#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "engine/core/Log.h"

namespace game {

void CurrencyForRewarded::ShowCountedBehaviour() {
    if (moneyCurrency) {
        if (MoneyWallet* money = MoneyWallet::Instance())
            money->Deposite(amount);
        else
            engine::Log::Warning("Money reward with no money wallet in the run", this);
    }
    if (bondCurrency) {
        if (BondsWallet* bonds = BondsWallet::Instance())
            bonds->Deposite(amount);
        else
            engine::Log::Warning("Bonds reward with no bonds wallet in the run", this);
    }
}

} // namespace game

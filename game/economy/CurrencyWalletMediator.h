#pragma once

#include "engine/core/Component.h"

namespace game {

// Lets designer-bound controls (buttons, reward hooks) deposit into or withdraw from a wallet
// without holding it: the wallet is looked up at each call. T is a CurrencyWallet.
template <class T> class CurrencyWalletMediator : public engine::Behaviour {
public:
    CurrencyWalletMediator() { SetFramePhases(0); }

    // The wallet's TryWithdraw result; false when there is no wallet.
    bool TryWithdraw(int amount) {
        T* wallet = GetWallet();
        return wallet && wallet->TryWithdraw(amount);
    }
    void Deposite(int amount) {
        if (T* wallet = GetWallet()) wallet->Deposite(amount);
    }

protected:
    virtual T* GetWallet() = 0;
};

} // namespace game

/*
 * Supplies the money wallet's creation, notification and reset steps; the claim on the single
 * instance comes before the load, so a surplus copy leaves the balance and its listeners alone.
 */
#include "game/economy/MoneyWallet.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {

void MoneyWallet::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
    CurrencyWallet::Awake();
}

void MoneyWallet::OnUpdated() {
    OnBalanceUpdatedEvent.Invoke();
}

void MoneyWallet::ResetForTests() {
    instance_.Reset();
    OnBalanceUpdatedEvent.RemoveAllListeners();
}

} // namespace game

/*
 * Gives the bonds wallet its creation, notification and reset steps; a copy that fails the
 * instance claim returns before loading, so it neither reads the balance nor notifies.
 */
#include "game/economy/BondsWallet.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {

void BondsWallet::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
    CurrencyWallet::Awake();
}

void BondsWallet::OnUpdated() {
    OnBalanceUpdatedEvent.Invoke();
}

void BondsWallet::ResetForTests() {
    instance_.Reset();
    OnBalanceUpdatedEvent.RemoveAllListeners();
}

} // namespace game

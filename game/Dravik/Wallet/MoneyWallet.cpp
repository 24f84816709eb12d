/*
 * Keeps one money wallet alive across scene loads and relays balance updates as an event.
 */
#include "Dravik/Wallet/MoneyWallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {

void MoneyWallet::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance_.Reset(this);
    transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    CurrencyWallet::Awake();
}

void MoneyWallet::OnUpdated() {
    OnBalanceUpdatedEvent.Invoke();
}

// Drops the instance reference and the listeners, but does not destroy the wallet object itself.
void MoneyWallet::ResetForTests() {
    instance_.Reset();
    OnBalanceUpdatedEvent.RemoveAllListeners();
}

} // namespace game

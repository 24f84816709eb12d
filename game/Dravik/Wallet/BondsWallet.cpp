/*
 * Keeps one bonds wallet alive across scene loads and relays balance updates as an event.
 */
#include "Dravik/Wallet/BondsWallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace game {

void BondsWallet::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance_.Reset(this);
    transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    // Reached only by the copy that holds the instance, so a duplicate never runs the base set-up.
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

#pragma once

#include "game/economy/CurrencyWallet.h"
#include "engine/core/Event.h"

namespace game {

// The money wallet. One per application: the first copy detaches to the scene root and survives
// scene loads; a later copy removes its own component (its object stays).
class MoneyWallet : public CurrencyWallet {
public:
    // The first live copy; none before one is created.
    static MoneyWallet* Instance() { return instance_.Get(); }

    // Raised after every change and every load of the balance, synchronously, once the store
    // has been written. Listeners may read the balance and change it again.
    static inline engine::Event<> OnBalanceUpdatedEvent;

    void Awake() override;

    // Tests: no instance, no listeners.
    static void ResetForTests();

protected:
    void OnUpdated() override;

private:
    static inline engine::Ref<MoneyWallet> instance_;
};

} // namespace game

#pragma once

#include "game/economy/CurrencyWallet.h"
#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/Event.h"

namespace game {

// A wallet that is one per application: the first copy detaches to the scene root and survives
// scene loads; a later copy removes its own component (its object stays). W is the concrete
// wallet class itself, so that each currency has its own Instance and its own notification.
template <class W> class AppLifetimeWallet : public CurrencyWallet {
public:
    // The first live copy; none before one is created.
    static W* Instance() { return instance_.Get(); }

    // Raised after every change and every load of the balance, synchronously, once the store
    // has been written. Listeners may read the balance and change it again.
    static inline engine::Event<> OnBalanceUpdatedEvent;

    void Awake() override {
        if (!ClaimAppLifetimeInstance<W>(instance_, static_cast<W*>(this))) return;
        CurrencyWallet::Awake();
    }

    // Tests: no instance, no listeners.
    static void ResetForTests() {
        instance_.Reset();
        OnBalanceUpdatedEvent.RemoveAllListeners();
    }

protected:
    void OnUpdated() override { OnBalanceUpdatedEvent.Invoke(); }

private:
    static inline engine::Ref<W> instance_;
};

} // namespace game

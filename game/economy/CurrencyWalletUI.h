#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// A text showing one wallet's balance, redrawn at every balance change. W is a wallet class
// with a static Instance() and OnBalanceUpdatedEvent; the money and bonds displays are this.
//
// It starts listening one frame after its first frame, so a display built in the same scene
// as its wallet (or in a reloaded scene, before the surviving wallet is found) reads a loaded
// balance; it then draws once.
template <class W> class CurrencyWalletUI : public engine::Behaviour {
public:
    CurrencyWalletUI() { SetFramePhases(0); }

    engine::Ref<engine::Text> balanceText;
    // Wrap the amount in the wallet's prefix and postfix.
    bool usePostPreFixes = false;

    // Without a wallet the text keeps what it shows.
    void UpdateUI() {
        W* wallet = W::Instance();
        if (!wallet) return;
        if (engine::Text* text = balanceText.Get())
            text->SetText(
                wallet->GetStringForAmount(static_cast<float>(wallet->GetBalance()), usePostPreFixes));
    }

    void Start() override { StartRoutine(Subscribe()); }

    void OnDestroy() override {
        if (token_) W::OnBalanceUpdatedEvent.RemoveListener(token_);
        token_ = 0;
    }

private:
    engine::Routine Subscribe() {
        co_await engine::WaitForNextFrame();
        token_ = W::OnBalanceUpdatedEvent.AddListener(this, &CurrencyWalletUI::UpdateUI);
        UpdateUI();
    }

    engine::ListenerToken token_ = 0;
};

} // namespace game

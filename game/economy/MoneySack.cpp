/*
 * Carries one amount of money to the money wallet: SetMoneyValue stores and shows it, and the sack
 * listens to its own interaction event, whose handler pays and then destroys the object.
 */
#include "game/economy/MoneySack.h"

#include "game/presentation/AudioManager.h"
#include "game/economy/MoneyWallet.h"
#include "engine/core/GameObject.h"

#include <string>

namespace game {

void MoneySack::Awake() {
    Interactive::Awake();
    OnInteractionNoData.AddListener(this, &MoneySack::OnSackInteraction);
}

void MoneySack::SetMoneyValue(int value) {
    _moneyValue = value;
    UpdateMoneyText();
}

void MoneySack::UpdateMoneyText() {
    if (engine::TextMeshPro* text = moneyText.Get()) text->SetText("$" + std::to_string(_moneyValue));
}

void MoneySack::OnSackInteraction() {
    // Destruction is only requested below, so a second interaction can still arrive this frame;
    // this test keeps it from paying twice.
    if (gameObject()->IsDestroyRequested()) return;
    if (MoneyWallet* wallet = MoneyWallet::Instance()) wallet->Deposite(_moneyValue);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("coins");
    engine::Object::Destroy(gameObject());
}

} // namespace game

/*
 * Turns the use of an interactive into a single payment: Awake hooks the handler to the
 * interactive's event, the handler deposits, plays a sound and destroys the target object, and
 * OnDestroy unhooks it.
 */
#include "game/economy/BondObject.h"

#include "game/presentation/AudioManager.h"
#include "game/interaction/Interactive.h"
#include "game/economy/BondsWallet.h"
#include "engine/core/GameObject.h"

namespace game {

void BondObject::Awake() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.AddListener(this, &BondObject::OnSackInteraction);
}

void BondObject::OnDestroy() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.RemoveListener(this, &BondObject::OnSackInteraction);
}

void BondObject::OnSackInteraction() {
    if (pickedUp_) return;
    // Set before the deposit, whose balance notification runs synchronously, so a nested or
    // repeated interaction stops at the check above.
    pickedUp_ = true;
    if (BondsWallet* wallet = BondsWallet::Instance()) wallet->Deposite(bondOnPickUp);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("coins");
    if (engine::GameObject* target = destroyParent.Get()) engine::Object::Destroy(target);
}

} // namespace game

/*
 * Checks the crosshair's reachable object every frame, sets the buy button from it, and only then
 * looks at the buy input, so a purchase needs an available store object in that same frame.
 */
#include "game/player/StoreObjectInteractor.h"

#include "game/economy/IStoreObject.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/presentation/MobileControl.h"

namespace game {

void StoreObjectInteractor::Update() {
    MobileControl* buttons = MobileControl::Instane();
    if (!buttons) return;
    PlayerCrosshair* crosshair = playerCrosshair.Get();
    engine::GameObject* pointed = crosshair ? crosshair->GetReachablePointedAtObject() : nullptr;
    IStoreObject* store = pointed ? pointed->GetComponent<IStoreObject>() : nullptr;
    UIElement* buy = buttons->BuyBtn.Get();
    if (!store || !store->AvailableToBuy()) {
        if (buy) buy->Hide();
        return;
    }
    if (buy) buy->Show();
    Player* player = Player::Instance();
    // Without a player or controller the button still shows; only the purchase is skipped.
    PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    if (controller && controller->IsBuyButtonPressed) store->Buy();
}

} // namespace game

/*
 * Each frame hides the take button, looks for a takeable component on the object the crosshair
 * reaches, and shows the button again only if there is one. The take input comes from the player's
 * controller.
 */
#include "game/player/ObjectTaker.h"

#include "game/interaction/PlayerCrosshair.h"
#include "game/items/ITakeable.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/presentation/MobileControl.h"

namespace game {

void ObjectTaker::Update() {
    MobileControl* buttons = MobileControl::Instane();
    if (!buttons) return;
    if (UIElement* take = buttons->TakeBtn.Get()) take->Hide();
    PlayerCrosshair* crosshair = playerCrosshair.Get();
    engine::GameObject* pointed = crosshair ? crosshair->GetReachablePointedAtObject() : nullptr;
    ITakeable* takeable = pointed ? pointed->GetComponent<ITakeable>() : nullptr;
    if (!takeable) return;
    if (UIElement* take = buttons->TakeBtn.Get()) take->Show();
    Player* player = Player::Instance();
    PlayerController* controller = player ? player->PlayerController.Get() : nullptr;
    // The prompt does not depend on the controller: without one the button still shows, but
    // nothing is taken.
    if (controller && controller->IsTakeButtonPressed) takeable->Take();
}

} // namespace game

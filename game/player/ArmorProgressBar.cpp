/*
 * Copies the inventory's armour percentage into the image's fill, on enable and at each update
 * event until disable.
 */
#include "game/player/ArmorProgressBar.h"

#include "game/player/PlayerArmorInventory.h"

namespace game {

void ArmorProgressBar::OnEnable() {
    PlayerArmorInventory::OnUpdatedEvent.AddListener(this, &ArmorProgressBar::UpdateBar);
    // Updates raised while the bar was disabled did not reach it, so it catches up here.
    UpdateBar();
}

void ArmorProgressBar::OnDisable() {
    PlayerArmorInventory::OnUpdatedEvent.RemoveListener(this, &ArmorProgressBar::UpdateBar);
}

void ArmorProgressBar::UpdateBar() {
    PlayerArmorInventory* inventory = PlayerArmorInventory::Instance.Get();
    engine::Image* image = fillImage.Get();
    if (inventory && image) image->SetFillAmount(inventory->GetArmorPercentage());
}

} // namespace game

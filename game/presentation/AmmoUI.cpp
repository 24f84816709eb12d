/*
 * Writes the round counts as one text; with an endless reserve totalAmmo is ignored, so 5 loaded
 * rounds read "5/X".
 */
#include "game/presentation/AmmoUI.h"

#include "engine/core/Format.h"

namespace game {

void AmmoUI::UpdateAmmoText(int ammoInWeapon, int totalAmmo, bool isAmmoInfinite) {
    engine::Text* text = ammoText.Get();
    if (!text) return;
    text->SetText(isAmmoInfinite ? engine::Format("{0}/X", ammoInWeapon)
                                 : engine::Format("{0}/{1}", ammoInWeapon, totalAmmo));
}

} // namespace game

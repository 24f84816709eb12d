#pragma once

#include "game/presentation/UIElement.h"
#include "engine/ui/Text.h"

namespace game {

// The revolver's rounds: loaded over reserve ("5/12"), or over "X" when the reserve is endless.
class AmmoUI : public UIElement {
public:
    engine::Ref<engine::Text> ammoText;

    void UpdateAmmoText(int ammoInWeapon, int totalAmmo, bool isAmmoInfinite);
};

} // namespace game

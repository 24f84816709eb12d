#pragma once

#include "game/presentation/Panel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class AmmoUI;
class HealingBarUI;
class Toolbar;

// The heads-up display while playing: crosshair, health bar, tool bar, balances, ammunition
// text and healing bar. Code uses the health bar, the tool bar and the ammunition text; the rest
// is wired by the scene.
class GamePanel : public Panel {
public:
    engine::Ref<UIElement> Aim;
    // A filled image: the fraction of health left.
    engine::Ref<engine::Image> Healthbar;
    engine::Ref<::game::Toolbar> Toolbar;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<::game::AmmoUI> AmmoUI;
    engine::Ref<HealingBarUI> healingBarUI;

    // Called by the player's health after every change and at respawn. A maximum of 0 empties
    // the bar.
    void UpdateHealthbar(float currentHealth, float maxHelath);
};

} // namespace game

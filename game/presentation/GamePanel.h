#pragma once

#include "game/presentation/Panel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The in-game panel. The tool bar, ammunition text and healing bar join here with their own
// components.
class GamePanel : public Panel {
public:
    engine::Ref<UIElement> Aim;
    // A filled image: the fraction of health left.
    engine::Ref<engine::Image> Healthbar;
    engine::Ref<engine::Text> MoneyText;

    void UpdateHealthbar(float currentHealth, float maxHelath);
};

} // namespace game

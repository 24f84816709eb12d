/*
 * Converts progress and maximum to a fill fraction on each call, keeping no progress of its own.
 */
#include "game/presentation/HealingBarUI.h"

#include "game/presentation/UIElement.h"

namespace game {

void HealingBarUI::UpdateHealingBar(float currentProgress, float maxProgress) {
    if (engine::Image* bar = healingBar.Get()) bar->SetFillAmount(FillFraction(currentProgress, maxProgress));
}

} // namespace game

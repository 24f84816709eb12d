/*
 * Turns health and its maximum into a fill fraction; without a bar image nothing happens.
 */
#include "game/presentation/GamePanel.h"

namespace game {

void GamePanel::UpdateHealthbar(float currentHealth, float maxHelath) {
    if (engine::Image* bar = Healthbar.Get()) bar->SetFillAmount(FillFraction(currentHealth, maxHelath));
}

} // namespace game

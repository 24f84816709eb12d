/*
 * Shows itself, writes the day number and schedules its own hiding, so ShowDay(3) reads "Day 3".
 */
#include "game/presentation/DayUI.h"

#include "game/presentation/UIText.h"

#include <string>

namespace game {

void DayUI::ShowDay(int dayNum) {
    Show();
    if (UIText* text = dayText.Get()) text->UpdateText("Day " + std::to_string(dayNum));
    HideWithDelay(3.0f);
}

} // namespace game

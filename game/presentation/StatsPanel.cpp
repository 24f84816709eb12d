/*
 * Writes the money and notification texts, skipping a text that is not there. A notification runs
 * as a routine that shows the message, waits and clears it.
 */
#include "game/presentation/StatsPanel.h"

#include "engine/core/Format.h"

namespace game {

void StatsPanel::UpdateMoneyText(float money) {
    if (engine::Text* text = MoneyTxt.Get()) text->SetText("$ " + engine::ToString(money));
}

void StatsPanel::ShowNotification(std::string message, float delay) {
    // With a 5 second message shown at 0 and another at 3, the first routine would clear the
    // second text at 5 if it were left running.
    if (notificationRoutine_.valid()) StopRoutine(notificationRoutine_);
    notificationRoutine_ = StartRoutine(NotificationRoutine(std::move(message), delay));
}

void StatsPanel::HideNotification() {
    if (engine::Text* text = notificationText.Get()) text->SetText("");
}

engine::Routine StatsPanel::NotificationRoutine(std::string message, float delay) {
    if (engine::Text* text = notificationText.Get()) text->SetText(message);
    co_await engine::WaitForSeconds(delay);
    HideNotification();
}

} // namespace game

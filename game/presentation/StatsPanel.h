#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// Money and a passing notification.
class StatsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> notificationText;

    // "$ " and the amount in the float's default text ("$ 12.5", "$ 35").
    void UpdateMoneyText(float money);
    // Writes the message and clears it after `delay` seconds of game time. A newer notification
    // stops the older one's clearing, so an earlier one never clears a later text.
    void ShowNotification(std::string message, float delay);
    void HideNotification();

private:
    engine::Routine NotificationRoutine(std::string message, float delay);
    engine::RoutineHandle notificationRoutine_;
};

} // namespace game

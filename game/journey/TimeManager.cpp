#include "game/journey/TimeManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

void TimeManager::Awake() {
    instance_.Reset(this);
}

// No look is applied at the start, whatever the hour: the day state stays as it is.
void TimeManager::Start() {
    currentHour = startHour;
    currentMinute = startMinute;
}

std::string TimeManager::GetCurrentTime() const {
    return engine::Format("{0:D2}:{1:D2}", currentHour, currentMinute);
}

void TimeManager::StartDay() {
    _isNight = false;
    engine::Log::Info("Start Day", this);
}

void TimeManager::StartNight(::game::NightType nightType) {
    _isNight = true;
    _currentNightType = nightType;
}

} // namespace game

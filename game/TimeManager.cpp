/*
 * Holds the day or night state. StartDay leaves _currentNightType alone, so the last night's type
 * stays readable.
 */
#include "TimeManager.h"

#include "engine/core/Log.h"

namespace game {

void TimeManager::Awake() {
    instance_.Reset(this);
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

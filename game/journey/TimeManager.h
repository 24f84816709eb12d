#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

enum class NightType { Default = 0, FullMoon = 1, BloodMoon = 2 };

// The day and night clock, one per game scene. This holds the day/night state that movement and
// the night spawner read; the five-minute steps, the looks of each time of day and the
// developer keys belong with the rest of the clock.
class TimeManager : public engine::Behaviour {
public:
    // The last created clock; never cleared (reads none once destroyed).
    static TimeManager* Instance() { return instance_.Get(); }

    // The time of day at the first frame.
    int startHour = 7;
    int startMinute = 0;
    // 0 to 23, and a multiple of 5 from 0 to 55.
    int currentHour = 0;
    int currentMinute = 0;

    bool IsNight() const { return _isNight; }
    // Two digits each, "07:00".
    std::string GetCurrentTime() const;
    ::game::NightType NightType() const { return _currentNightType; }

    void StartDay();
    void StartNight(::game::NightType nightType);

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<TimeManager> instance_;
    bool _isNight = false;
    ::game::NightType _currentNightType = ::game::NightType::Default;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace engine {
class Light;
class Material;
class SkyboxBlender;
} // namespace engine

namespace game {

enum class NightType { Default = 0, FullMoon = 1, BloodMoon = 2 };

class DayTimeEnvironmentConfig;
class NightTypesProbabilities;

// One time of day: its look and the scene objects that are shown only while it lasts (the moon
// at night, the lit lamps of the train).
struct DayTimeConfig {
    DayTimeEnvironmentConfig* EnvironmentConfig = nullptr;
    std::vector<engine::Ref<engine::GameObject>> ShowDuringTime;
};

// The day and night clock, one per game scene. Time runs in five-minute steps; at 21:00 night
// falls, of a type drawn from the night table, and at 05:00 day returns. Each change shows the
// new time's objects and blends fog, ambient light, reflections, the light and the sky to its
// look over `transitionDuration` seconds. Movement and the night spawner read IsNight and
// NightType; the cabin shows GetCurrentTime. With the developer flag set, keys switch the time
// of day at once.
class TimeManager : public engine::Behaviour {
public:
    // The last created clock; never cleared (reads none once destroyed).
    static TimeManager* Instance() { return instance_.Get(); }

    // The time of day at the first frame. Read as a time of day: the hour wraps at 24 and the
    // minute falls back to a five-minute mark (07:62 starts as 08:00).
    int startHour = 7;
    int startMinute = 0;
    // 0 to 23, and a multiple of 5 from 0 to 55.
    int currentHour = 0;
    int currentMinute = 0;
    // Game seconds since the last step.
    float timeElapsed = 0.0f;
    // Pace: a step comes every oneHourInRealSecs / 6 whole seconds, so a game hour lasts
    // 12 × (oneHourInRealSecs / 6) seconds (60 s with 30). Below 6, a step every frame.
    int oneHourInRealSecs = 30;
    // Holds the four skies; a look's sky is blended to by its index in the blender's list.
    engine::Ref<engine::SkyboxBlender> skyboxBlender;
    float transitionDuration = 10.0f;
    // The sun by day and the moon by night.
    engine::Ref<engine::Light> directionalLight;
    DayTimeConfig dayConfig, nightConfig, fullMoonConfig, bloodMoonConfig;
    NightTypesProbabilities* nightProbabilities = nullptr;
    // Developer keys (with the developer flag only); None leaves a key unbound.
    engine::KeyCode dayKey = engine::KeyCode::T;
    engine::KeyCode nightKey = engine::KeyCode::None;
    engine::KeyCode nightFullKey = engine::KeyCode::None;
    engine::KeyCode nightBloodKey = engine::KeyCode::None;

    bool IsNight() const { return _isNight; }
    ::game::NightType NightType() const { return _currentNightType; }
    // Two digits each, "07:00".
    std::string GetCurrentTime() const;
    // The time of day last applied; none until the first change.
    const DayTimeConfig* CurrentDayTimeConfig() const { return _currentDayTimeConfig; }

    void StartDay();
    void StartNight(::game::NightType nightType);
    // Hides the previous time's objects, blends to the look of `config` (none: nothing) and shows
    // its objects.
    void TransitionDayTimeTo(const DayTimeConfig* config);
    // Blends the sky to `material`, which must be in the blender's list (otherwise a warning,
    // and the sky stays as it is).
    void SetSkybox(engine::Material* material);
    bool IsBlending() const { return engine::Routines::IsRunning(transitionRoutine_); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<TimeManager> instance_;

    void ReadDeveloperKeys();
    void AdvanceTime();
    void FollowTimeOfDay();
    engine::Routine TransitionLighting(const DayTimeEnvironmentConfig* look);

    bool _isNight = false;
    ::game::NightType _currentNightType = ::game::NightType::Default;
    const DayTimeConfig* _currentDayTimeConfig = nullptr;
    engine::RoutineHandle transitionRoutine_;
};

} // namespace game

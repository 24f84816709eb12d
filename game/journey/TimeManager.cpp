#include "game/journey/TimeManager.h"

#include "game/journey/DayTimeEnvironmentConfig.h"
#include "game/journey/NightTypesProbabilities.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyboxBlender.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kStepMinutes = 5;
constexpr int kNightfallHour = 21;
constexpr int kDaybreakHour = 5;

} // namespace

void TimeManager::Awake() {
    instance_.Reset(this);
}

// No look is applied at the start, whatever the hour: the scene shows its authored look (the
// day's) and counts as day until the clock reaches 21:00.
void TimeManager::Start() {
    // A start time off the clock face (07:62, 25:00, 07:03) would never reach 21:00 or 05:00
    // exactly, and night would never fall: read it as the time of day it stands for.
    int minutes = ((startHour * 60 + startMinute) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    minutes -= minutes % kStepMinutes;
    currentHour = minutes / 60;
    currentMinute = minutes % 60;
    if (currentHour != startHour || currentMinute != startMinute)
        engine::Log::Warning(engine::Format("Clock start time {0:D2}:{1:D2} read as {2}", startHour, startMinute,
                                            GetCurrentTime()),
                             this);
}

std::string TimeManager::GetCurrentTime() const {
    return engine::Format("{0:D2}:{1:D2}", currentHour, currentMinute);
}

void TimeManager::Update() {
    ReadDeveloperKeys();
    AdvanceTime();
    FollowTimeOfDay();
}

void TimeManager::ReadDeveloperKeys() {
    if (!CheatingManger::CheatingEnabled()) return;
    if (engine::Input::GetKeyDown(dayKey))
        StartDay();
    else if (engine::Input::GetKeyDown(nightKey))
        StartNight(::game::NightType::Default);
    else if (engine::Input::GetKeyDown(nightFullKey))
        StartNight(::game::NightType::FullMoon);
    else if (engine::Input::GetKeyDown(nightBloodKey))
        StartNight(::game::NightType::BloodMoon);
}

// One five-minute step at most per frame, however long the frame: the excess is dropped.
void TimeManager::AdvanceTime() {
    timeElapsed += engine::Time::deltaTime();
    if (timeElapsed < static_cast<float>(oneHourInRealSecs / 6)) return;
    timeElapsed = 0.0f;
    currentMinute += kStepMinutes;
    if (currentMinute >= 60) {
        currentMinute = 0;
        currentHour = (currentHour + 1) % 24;
    }
}

// Checked every frame, not only at the step that reaches the hour: a day forced during hour 21
// turns back into night.
void TimeManager::FollowTimeOfDay() {
    if (currentHour == kDaybreakHour && _isNight) {
        StartDay();
    } else if (currentHour == kNightfallHour && !_isNight) {
        if (!nightProbabilities) engine::Log::Warning("The clock has no night-type table: an ordinary night falls", this);
        StartNight(nightProbabilities ? nightProbabilities->GetRandom() : ::game::NightType::Default);
    }
}

void TimeManager::StartDay() {
    _isNight = false;
    TransitionDayTimeTo(&dayConfig);
    engine::Log::Info("Start Day", this);
}

void TimeManager::StartNight(::game::NightType nightType) {
    _isNight = true;
    _currentNightType = nightType;
    switch (nightType) {
    case ::game::NightType::BloodMoon:
        TransitionDayTimeTo(&bloodMoonConfig);
        break;
    case ::game::NightType::FullMoon:
        TransitionDayTimeTo(&fullMoonConfig);
        break;
    default:
        TransitionDayTimeTo(&nightConfig);
        break;
    }
}

void TimeManager::TransitionDayTimeTo(const DayTimeConfig* config) {
    if (!config) return;
    if (_currentDayTimeConfig) StaticFunctions::SetActive(_currentDayTimeConfig->ShowDuringTime, false);
    _currentDayTimeConfig = config;

    StopRoutine(transitionRoutine_);
    transitionRoutine_ = {};
    if (const DayTimeEnvironmentConfig* look = config->EnvironmentConfig) {
        transitionRoutine_ = StartRoutine(TransitionLighting(look));
        SetSkybox(look->Skybox);
    } else {
        engine::Log::Warning("The time of day has no look: only its objects change", this);
    }

    StaticFunctions::SetActive(config->ShowDuringTime, true);
}

void TimeManager::SetSkybox(engine::Material* material) {
    engine::SkyboxBlender* blender = skyboxBlender.Get();
    if (!blender) {
        engine::Log::Warning("The clock has no sky blender: the sky stays as it is", this);
        return;
    }
    const int index = blender->IndexOf(material);
    if (index < 0) {
        engine::Log::Warning(std::string("Sky material '") + (material ? material->assetPath() : "none") +
                                 "' does not exist in the sky blending component",
                             this);
        return;
    }
    blender->CancelBlend();
    blender->BlendToSkybox(index);
}

// Resumes every frame until the blend is done. Starts from the scene as it looks now, so a new
// transition in the middle of a blend carries on from the partly blended values.
engine::Routine TimeManager::TransitionLighting(const DayTimeEnvironmentConfig* look) {
    using engine::RenderSettings;
    engine::Light* light = directionalLight.Get();
    if (!light) engine::Log::Warning("The clock has no directional light: fog, ambient and reflections blend alone", this);

    const engine::Color fromFog = RenderSettings::fogColor();
    const engine::Color fromAmbient = RenderSettings::ambientLight();
    const float fromReflection = RenderSettings::reflectionIntensity();
    const engine::Color fromLight = light ? light->color : engine::Color{};
    const float fromIntensity = light ? light->intensity : 0.0f;
    const glm::quat fromRotation = light ? light->transform()->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat toRotation = engine::Quat::Euler(look->LightRotation);

    float elapsed = 0.0f;
    while (elapsed < transitionDuration) {
        const float t = std::clamp(elapsed / transitionDuration, 0.0f, 1.0f);
        RenderSettings::SetFogColor(engine::Color::Lerp(fromFog, look->FogColor, t));
        RenderSettings::SetAmbientLight(engine::Color::Lerp(fromAmbient, look->AmbientColor, t));
        RenderSettings::SetReflectionIntensity(fromReflection + (look->ReflectionIntensity - fromReflection) * t);
        // The light may go while the blend runs; the rest carries on without it.
        if (engine::Light* l = directionalLight.Get(); l && light) {
            l->color = engine::Color::Lerp(fromLight, look->LightColor, t);
            l->intensity = fromIntensity + (look->LightIntensity - fromIntensity) * t;
            l->transform()->SetRotation(engine::Quat::Slerp(fromRotation, toRotation, t));
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame();
    }
    look->ApplyTo(directionalLight.Get());
}

} // namespace game

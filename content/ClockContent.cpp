#include "content/ClockContent.h"

#include "content/Build.h"
#include "content/ScriptCommands.h"
#include "content/TrainContent.h"
#include "game/journey/DayTimeEnvironmentConfig.h"
#include "game/journey/Locomotive.h"
#include "game/journey/NightTypesProbabilities.h"
#include "game/journey/TimeManager.h"
#include "game/toolkit/PositionFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyboxBlender.h"

#include <cstdio>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using game::DayTimeEnvironmentConfig;

// A blend of light and sky together: the clock's blend takes this long.
constexpr float kTransitionSeconds = 10.0f;
// How far from the eye the moons hang: inside the fog's reach, so the haze only dims them.
constexpr float kMoonDistance = 100.0f;

// Far above 1: the renderer has no glowing surfaces, so moons bright enough that the night's dim
// ambient light alone shows them.
constexpr Color kMoonGlow{8.0f, 8.0f, 7.2f};
constexpr Color kFullMoonGlow{9.0f, 9.0f, 8.4f};
constexpr Color kRedMoonGlow{10.0f, 2.2f, 1.6f};

DayTimeEnvironmentConfig* Look(const char* name) {
    return engine::Resources::Load<DayTimeEnvironmentConfig>(std::string("DayTime/") + name);
}

// A moon where the look's light comes from, as seen from the eye the sky follows. Hidden until
// its night.
GameObject* Moon(GameObject& sky, const char* name, const DayTimeEnvironmentConfig* look, float size, Color glow) {
    const glm::vec3 towardLight = look ? -(engine::Quat::Euler(look->LightRotation) * glm::vec3(0.0f, 0.0f, 1.0f))
                                       : glm::vec3(0.0f, 0.5f, 0.87f);
    GameObject* moon = Part(sky, name, engine::PrimitiveType::Sphere, towardLight * kMoonDistance, glm::vec3(size),
                            glow, false);
    moon->SetActive(false);
    return moon;
}

std::string Describe(const game::TimeManager& clock) {
    if (!clock.IsNight()) return clock.GetCurrentTime() + " day";
    static constexpr const char* kNames[] = {"Default", "FullMoon", "BloodMoon"};
    return clock.GetCurrentTime() + " night " + kNames[static_cast<int>(clock.NightType())];
}

} // namespace

void ApplyDayLook(engine::Light* sun) {
    DayTimeEnvironmentConfig* day = Look("Day");
    if (!day) return; // the asset's log line says why
    day->ApplyTo(sun);
    engine::RenderSettings::SetSkybox(day->Skybox);
}

game::TimeManager* BuildClock(engine::Light* sun, game::Locomotive* locomotive) {
    engine::BuildScope scope;
    auto* clock = GameObject::Create("Clock")->AddComponent<game::TimeManager>();
    GameObject& holder = *clock->gameObject();

    DayTimeEnvironmentConfig* day = Look("Day");
    DayTimeEnvironmentConfig* night = Look("Night");
    DayTimeEnvironmentConfig* fullMoon = Look("FullMoon");
    DayTimeEnvironmentConfig* bloodMoon = Look("BloodMoon");
    clock->dayConfig.EnvironmentConfig = day;
    clock->nightConfig.EnvironmentConfig = night;
    clock->fullMoonConfig.EnvironmentConfig = fullMoon;
    clock->bloodMoonConfig.EnvironmentConfig = bloodMoon;
    clock->nightProbabilities = engine::Resources::Load<game::NightTypesProbabilities>("DayTime/NightTypes");
    clock->directionalLight = sun;
    clock->transitionDuration = kTransitionSeconds;
    clock->dayKey = engine::KeyCode::T;
    clock->nightKey = engine::KeyCode::Y;
    clock->nightFullKey = engine::KeyCode::U;
    clock->nightBloodKey = engine::KeyCode::I;

    // The sky blends with the light: the whole list in one blend's time.
    auto* blender = holder.AddComponent<engine::SkyboxBlender>();
    for (DayTimeEnvironmentConfig* look : {day, night, fullMoon, bloodMoon})
        if (look && look->Skybox) blender->skyboxMaterials.push_back(look->Skybox);
    blender->blendSpeed = 1.0f / kTransitionSeconds;
    clock->skyboxBlender = blender;

    // The moons hang around the eye wherever the train has gone.
    GameObject* sky = GameObject::Create("Night Sky");
    if (engine::Camera* eye = engine::Camera::main()) {
        auto* follower = sky->AddComponent<game::PositionFollower>();
        follower->followingTransform = sky->transform();
        follower->followedTransform = eye->transform();
    }
    clock->nightConfig.ShowDuringTime.push_back(Moon(*sky, "Moon", night, 7.0f, kMoonGlow));
    clock->fullMoonConfig.ShowDuringTime.push_back(Moon(*sky, "Full Moon", fullMoon, 10.0f, kFullMoonGlow));
    clock->bloodMoonConfig.ShowDuringTime.push_back(Moon(*sky, "Red Moon", bloodMoon, 12.0f, kRedMoonGlow));

    // The train's lamps burn through every night.
    if (locomotive) {
        engine::Transform* train = locomotive->transform();
        for (engine::Transform* lamp : {train->Find(kHeadlampLit), train->Find(std::string("Cabin/") + kCabLampLit)}) {
            if (!lamp) {
                engine::Log::Warning("The locomotive has no lit lamp to show at night", clock);
                continue;
            }
            for (game::DayTimeConfig* nightTime : {&clock->nightConfig, &clock->fullMoonConfig, &clock->bloodMoonConfig})
                nightTime->ShowDuringTime.push_back(lamp->gameObject());
        }
    }
    return clock;
}

void RegisterClockScriptCommands() {
    auto clockNow = [](std::string& why) -> game::TimeManager* {
        game::TimeManager* clock = game::TimeManager::Instance();
        if (!clock) why = "no clock in the scene";
        return clock;
    };
    RegisterScriptCommand("clock", [clockNow](const std::vector<std::string>& args, std::string& report) {
        game::TimeManager* clock = clockNow(report);
        if (!clock) return false;
        int hour = -1, minute = -1;
        char end = 0;
        if (args.size() != 1 || std::sscanf(args[0].c_str(), "%2d:%2d%c", &hour, &minute, &end) != 2 || hour < 0 ||
            hour > 23 || minute < 0 || minute > 55 || minute % 5 != 0) {
            report = "needs a time of day HH:MM on a five-minute mark, such as 20:55";
            return false;
        }
        // The start time too, for a clock whose first frame is still to come.
        clock->startHour = clock->currentHour = hour;
        clock->startMinute = clock->currentMinute = minute;
        clock->timeElapsed = 0.0f;
        report = "clock " + clock->GetCurrentTime();
        return true;
    });
    RegisterScriptState("night", [clockNow](const std::string&, std::string& why) -> std::optional<bool> {
        game::TimeManager* clock = clockNow(why);
        if (!clock) return std::nullopt;
        return clock->IsNight();
    });
    RegisterScriptReport("clock", [clockNow](const std::string&, std::string& why) -> std::optional<std::string> {
        game::TimeManager* clock = clockNow(why);
        if (!clock) return std::nullopt;
        return Describe(*clock);
    });
}

} // namespace content

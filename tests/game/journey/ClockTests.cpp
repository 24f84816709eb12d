#include "game/journey/DayTimeEnvironmentConfig.h"
#include "game/journey/NightTypesProbabilities.h"
#include "game/journey/TimeManager.h"
#include "game/toolkit/CheatingManger.h"
#include "game/toolkit/GameAssets.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyboxBlender.h"
#include "tests/support/SceneFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::Color;
using engine::RenderSettings;
using game::NightType;

void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// How far apart two rotations are, in degrees.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A clock with a light, a sky blender holding the four skies, four looks, an object shown
// during each time of day and the night table ordinary 50, full moon 30, blood moon 20. The
// scene starts with the day's look, as the game scene is authored.
class ClockTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        day = MakeLook("Day", {1.0f, 0.96f, 0.84f, 1.0f}, 1.1f, {0.72f, 0.8f, 0.88f, 1.0f}, {0.42f, 0.45f, 0.5f, 1.0f},
                       1.0f, {50.0f, -30.0f, 0.0f});
        night = MakeLook("Night", {0.55f, 0.62f, 0.85f, 1.0f}, 0.3f, {0.05f, 0.07f, 0.12f, 1.0f},
                         {0.1f, 0.12f, 0.2f, 1.0f}, 0.2f, {35.0f, 150.0f, 0.0f});
        fullMoon = MakeLook("FullMoon", {0.7f, 0.75f, 0.9f, 1.0f}, 0.5f, {0.1f, 0.12f, 0.18f, 1.0f},
                            {0.16f, 0.18f, 0.26f, 1.0f}, 0.3f, {40.0f, 160.0f, 0.0f});
        bloodMoon = MakeLook("BloodMoon", {0.9f, 0.25f, 0.2f, 1.0f}, 0.45f, {0.35f, 0.04f, 0.04f, 1.0f},
                             {0.22f, 0.06f, 0.06f, 1.0f}, 0.1f, {30.0f, 120.0f, 0.0f});

        engine::BuildScope scope;
        sun = Make("Sun")->AddComponent<engine::Light>();
        sun->transform()->SetRotation(engine::Quat::Euler(day->LightRotation));
        sun->color = day->LightColor;
        sun->intensity = day->LightIntensity;
        RenderSettings::SetFogColor(day->FogColor);
        RenderSettings::SetAmbientLight(day->AmbientColor);
        RenderSettings::SetReflectionIntensity(day->ReflectionIntensity);

        blender = Make("Sky")->AddComponent<engine::SkyboxBlender>();
        for (auto* look : {day, night, fullMoon, bloodMoon})
            blender->skyboxMaterials.push_back(look->Skybox);

        clock = Make("Clock")->AddComponent<game::TimeManager>();
        clock->directionalLight = sun;
        clock->skyboxBlender = blender;
        clock->dayKey = engine::KeyCode::T;
        clock->nightKey = engine::KeyCode::Y;
        clock->nightFullKey = engine::KeyCode::U;
        clock->nightBloodKey = engine::KeyCode::I;
        Bind(clock->dayConfig, day, dayObject, "Sun Glare");
        Bind(clock->nightConfig, night, nightObject, "Moon");
        Bind(clock->fullMoonConfig, fullMoon, fullMoonObject, "Full Moon");
        Bind(clock->bloodMoonConfig, bloodMoon, bloodMoonObject, "Red Moon");
        game::RegisterAssetTypes();
        clock->nightProbabilities = dynamic_cast<game::NightTypesProbabilities*>(engine::AssetDatabase::LoadFromText(
            "Tests/Clock/NightTypes", R"({"type": "NightTypesProbabilities", "ProbabilitiesList": [
                {"Probability": 50, "ProbabilityTarget": 0},
                {"Probability": 30, "ProbabilityTarget": 1},
                {"Probability": 20, "ProbabilityTarget": 2}]})"));
        ASSERT_NE(clock->nightProbabilities, nullptr);
    }

    game::DayTimeEnvironmentConfig* MakeLook(const std::string& name, Color light, float intensity, Color fog,
                                             Color ambient, float reflection, glm::vec3 rotation) {
        auto* look = engine::AssetDatabase::Create<game::DayTimeEnvironmentConfig>("Tests/Clock/" + name);
        look->LightColor = light;
        look->LightIntensity = intensity;
        look->FogColor = fog;
        look->AmbientColor = ambient;
        look->ReflectionIntensity = reflection;
        look->LightRotation = rotation;
        look->Skybox = engine::AssetDatabase::Create<engine::Material>("Tests/Clock/Skies/" + name);
        look->Skybox->skyTopColor = fog;
        return look;
    }

    // Every object starts hidden, as the night's objects are authored; the day's is shown only
    // once a change to day applies it.
    void Bind(game::DayTimeConfig& config, game::DayTimeEnvironmentConfig* look, engine::GameObject*& object,
              const char* name) {
        config.EnvironmentConfig = look;
        object = Make(name);
        object->SetActive(false);
        config.ShowDuringTime = {object};
    }

    // Each case of a table in a scene of its own.
    void FreshScene() {
        TearDown();
        SetUp();
    }

    // The clock's first frame, at the given start time and pace, with quarter-second frames.
    void StartAt(int hour, int minute, int pace = 30) {
        clock->startHour = hour;
        clock->startMinute = minute;
        clock->oneHourInRealSecs = pace;
        Frame(kDt);
    }

    // Which of the four objects are shown, in the order day, night, full moon, blood moon.
    std::string Shown() const {
        std::string s;
        for (auto* o : {dayObject, nightObject, fullMoonObject, bloodMoonObject})
            s += o->activeSelf() ? '1' : '0';
        return s;
    }

    static constexpr float kLongestFrame = 1.0f / 3.0f;
    static constexpr float kDt = 0.25f; // exact in binary, and under the engine's longest frame
    game::DayTimeEnvironmentConfig *day = nullptr, *night = nullptr, *fullMoon = nullptr, *bloodMoon = nullptr;
    engine::GameObject *dayObject = nullptr, *nightObject = nullptr, *fullMoonObject = nullptr,
                       *bloodMoonObject = nullptr;
    engine::Light* sun = nullptr;
    engine::SkyboxBlender* blender = nullptr;
    game::TimeManager* clock = nullptr;
};

// ---- Pace ----

TEST_F(ClockTest, PaceAdvancesOneFiveMinuteStepEveryWholeSixthOfTheHourSetting) {
    struct Case {
        int pace;
        float dt;
        int frames; // after the first one
        const char* time;
    };
    const Case cases[] = {
        {30, 0.25f, 0, "07:00"},   // the first frame shows the start time
        {30, 0.25f, 19, "07:05"},  // 30 / 6 = 5 s: the step lands on the twentieth frame
        {30, 0.25f, 18, "07:00"},  // ... and not before
        {30, 0.25f, 239, "08:00"}, // a game hour in 60 s, not 30
        {35, 0.25f, 19, "07:05"},  // 35 / 6 is still 5 whole seconds
        {36, 0.25f, 19, "07:00"},  // 36 / 6 = 6 s
        {5, 0.01f, 2, "07:15"},    // below 6: a step every frame
        {30, 100.0f, 2, "07:15"},  // a frame longer than the step still gives one step each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pace " << c.pace << ", dt " << c.dt << ", frames 1+" << c.frames);
        FreshScene();
        clock->oneHourInRealSecs = c.pace;
        // Frames as long as the case asks: the engine cuts a frame to a third of a second.
        engine::Time::SetMaximumDeltaTime(std::max(c.dt, kLongestFrame));
        Frame(c.dt);
        Frames(c.frames, c.dt);
        engine::Time::SetMaximumDeltaTime(kLongestFrame);
        EXPECT_EQ(clock->GetCurrentTime(), c.time);
        EXPECT_FALSE(clock->IsNight());
    }
}

TEST_F(ClockTest, StartTimeIsReadAsATimeOfDaySoNightStillFalls) {
    struct Case {
        int hour, minute;
        const char* time;
        bool warned;
    };
    const Case cases[] = {
        {7, 0, "07:00", false}, {20, 55, "20:55", false}, {7, 62, "08:00", true}, {7, 3, "07:00", true},
        {25, 0, "01:00", true}, {-1, 0, "23:00", true},   {20, 59, "20:55", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
        FreshScene();
        StartAt(c.hour, c.minute);
        EXPECT_EQ(clock->GetCurrentTime(), c.time);
        EXPECT_EQ(engine::Log::Contains(engine::LogLevel::Warning, "Clock start time"), c.warned);
    }
    // 20:59 read as 20:55: one step later it is 21:00 and night falls.
    Frames(19, kDt);
    EXPECT_EQ(clock->GetCurrentTime(), "21:00");
    EXPECT_TRUE(clock->IsNight());
}

TEST_F(ClockTest, AStartHourOf23RunsAsDayWithNoLookAppliedUntil2100) {
    StartAt(23, 0, 5); // a step every frame: 23:05
    const glm::quat sunAtStart = sun->transform()->rotation();
    Frames(21 * 12 + 10, kDt); // to 20:55 the next day
    EXPECT_EQ(clock->GetCurrentTime(), "20:55");
    EXPECT_FALSE(clock->IsNight());
    EXPECT_EQ(clock->CurrentDayTimeConfig(), nullptr) << "no look is applied at the start, nor at 05:00 of a day";
    EXPECT_EQ(Shown(), "0000");
    EXPECT_LT(AngleBetween(sun->transform()->rotation(), sunAtStart), 0.01f);
    EXPECT_FALSE(engine::Log::Contains("Start Day"));
    Frame(kDt);
    EXPECT_EQ(clock->GetCurrentTime(), "21:00");
    EXPECT_TRUE(clock->IsNight());
}

// ---- Night and day ----

TEST_F(ClockTest, At2100NightFallsOfTheDrawnTypeAndAt0500DayReturns) {
    struct Case {
        float draw;
        NightType type;
        const char* shown;
        const game::DayTimeConfig game::TimeManager::*config;
    };
    const Case cases[] = {
        {0.3f, NightType::Default, "0100", &game::TimeManager::nightConfig},
        {0.5f, NightType::Default, "0100", &game::TimeManager::nightConfig},
        {0.6f, NightType::FullMoon, "0010", &game::TimeManager::fullMoonConfig},
        {0.95f, NightType::BloodMoon, "0001", &game::TimeManager::bloodMoonConfig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "draw " << c.draw);
        FreshScene();
        StartAt(20, 55);
        Frames(18, kDt);
        EXPECT_FALSE(clock->IsNight()) << "20:55 is still day";
        engine::Random::QueueValues({c.draw});
        Frame(kDt);
        EXPECT_EQ(clock->GetCurrentTime(), "21:00");
        EXPECT_TRUE(clock->IsNight()) << "night falls in the frame of the step";
        EXPECT_EQ(clock->NightType(), c.type);
        EXPECT_EQ(clock->CurrentDayTimeConfig(), &(clock->*c.config));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(blender->targetIndex(), static_cast<int>(c.type) + 1) << "the night's sky";

        // Still night through the hour: the type is not drawn again.
        Frames(40, kDt);
        EXPECT_EQ(clock->NightType(), c.type);
    }

    // From 04:55 of a night the next step gives 05:00 and day returns in that frame.
    FreshScene();
    StartAt(4, 55);
    clock->StartNight(NightType::FullMoon);
    Frames(19, kDt);
    EXPECT_EQ(clock->GetCurrentTime(), "05:00");
    EXPECT_FALSE(clock->IsNight());
    EXPECT_EQ(clock->CurrentDayTimeConfig(), &clock->dayConfig);
    EXPECT_EQ(Shown(), "1000") << "the full moon's objects go, the day's come";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Start Day"));
    EXPECT_EQ(blender->targetIndex(), 0);
}

TEST_F(ClockTest, DeveloperKeysSwitchTheTimeOfDayOnlyWithTheDeveloperFlag) {
    struct Case {
        engine::KeyCode key;
        bool developer;
        bool night;
        NightType type;
        const char* shown;
    };
    const Case cases[] = {
        {engine::KeyCode::Y, false, false, NightType::Default, "0000"},
        {engine::KeyCode::I, false, false, NightType::Default, "0000"},
        {engine::KeyCode::Y, true, true, NightType::Default, "0100"},
        {engine::KeyCode::U, true, true, NightType::FullMoon, "0010"},
        {engine::KeyCode::I, true, true, NightType::BloodMoon, "0001"},
        {engine::KeyCode::T, true, false, NightType::Default, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << static_cast<int>(c.key) << ", developer " << c.developer);
        FreshScene();
        game::CheatingManger::SetCheatingEnabled(c.developer);
        StartAt(10, 0);
        engine::ScriptedInput::Tap(c.key);
        Frame(kDt);
        EXPECT_EQ(clock->IsNight(), c.night);
        EXPECT_EQ(clock->NightType(), c.type);
        EXPECT_EQ(Shown(), c.shown);
    }

    // A night forced at 10:00 lasts until 05:00, whatever passes 21:00.
    FreshScene();
    game::CheatingManger::SetCheatingEnabled(true);
    StartAt(10, 0, 5); // a step every frame: 10:05
    engine::ScriptedInput::Tap(engine::KeyCode::U);
    Frame(kDt); // 10:10
    Frames(17 * 12 + 11, kDt);
    EXPECT_EQ(clock->GetCurrentTime(), "04:05");
    EXPECT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->NightType(), NightType::FullMoon) << "no second draw at 21:00";
    Frames(11, kDt);
    EXPECT_EQ(clock->GetCurrentTime(), "05:00");
    EXPECT_FALSE(clock->IsNight());

    // A day forced by the key during hour 21 turns back into night in the same frame.
    FreshScene();
    game::CheatingManger::SetCheatingEnabled(true);
    StartAt(21, 0);
    ASSERT_TRUE(clock->IsNight());
    engine::Log::Clear();
    engine::ScriptedInput::Tap(engine::KeyCode::T);
    engine::Random::QueueValues({0.95f});
    Frame(kDt);
    EXPECT_TRUE(engine::Log::Contains("Start Day"));
    EXPECT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->NightType(), NightType::BloodMoon);

    // One forced from outside the frame (a developer action) lasts until the next frame.
    clock->StartDay();
    EXPECT_FALSE(clock->IsNight());
    engine::Random::QueueValues({0.6f});
    Frame(kDt);
    EXPECT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->NightType(), NightType::FullMoon);

    // A night of a type outside the three looks like an ordinary one.
    clock->StartNight(static_cast<NightType>(7));
    EXPECT_EQ(clock->CurrentDayTimeConfig(), &clock->nightConfig);
}

// ---- Blending the look ----

TEST_F(ClockTest, ALookBlendsOverTheTransitionAndEndsExactlyOnItsTarget) {
    StartAt(12, 0);
    clock->StartNight(NightType::Default);
    // Each frame applies the blend at the time elapsed before it, then counts the frame.
    Frames(20, kDt); // 5 of 10 seconds
    ExpectColorNear(RenderSettings::fogColor(), Color::Lerp(day->FogColor, night->FogColor, 0.5f), "fog half way");
    ExpectColorNear(RenderSettings::ambientLight(), Color::Lerp(day->AmbientColor, night->AmbientColor, 0.5f),
                    "ambient half way");
    ExpectColorNear(sun->color, Color::Lerp(day->LightColor, night->LightColor, 0.5f), "light half way");
    EXPECT_NEAR(sun->intensity, 0.7f, 1e-4f);
    EXPECT_NEAR(RenderSettings::reflectionIntensity(), 0.6f, 1e-4f);
    const glm::quat dayRotation = engine::Quat::Euler(day->LightRotation);
    const glm::quat nightRotation = engine::Quat::Euler(night->LightRotation);
    EXPECT_LT(AngleBetween(sun->transform()->rotation(), engine::Quat::Slerp(dayRotation, nightRotation, 0.5f)), 0.05f);
    EXPECT_TRUE(clock->IsBlending());

    Frames(20, kDt);
    EXPECT_FALSE(clock->IsBlending());
    EXPECT_EQ(RenderSettings::fogColor(), night->FogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), night->AmbientColor);
    EXPECT_EQ(sun->color, night->LightColor);
    EXPECT_EQ(sun->intensity, night->LightIntensity);
    EXPECT_EQ(RenderSettings::reflectionIntensity(), night->ReflectionIntensity);
    EXPECT_LT(AngleBetween(sun->transform()->rotation(), nightRotation), 0.01f);
}

TEST_F(ClockTest, ATransitionStartedMidBlendCarriesOnFromThePartlyBlendedValues) {
    StartAt(12, 0);
    clock->StartNight(NightType::BloodMoon);
    Frames(20, kDt);
    const Color midFog = RenderSettings::fogColor();
    const float midIntensity = sun->intensity;
    const glm::quat midRotation = sun->transform()->rotation();
    ExpectColorNear(midFog, Color::Lerp(day->FogColor, bloodMoon->FogColor, 0.5f), "half way to the red fog");

    clock->StartDay();
    ExpectColorNear(RenderSettings::fogColor(), midFog, "no jump back to the night's start");
    Frames(20, kDt);
    ExpectColorNear(RenderSettings::fogColor(), Color::Lerp(midFog, day->FogColor, 0.5f), "from the blended fog");
    EXPECT_NEAR(sun->intensity, midIntensity + (day->LightIntensity - midIntensity) * 0.5f, 1e-4f);
    EXPECT_LT(AngleBetween(sun->transform()->rotation(),
                           engine::Quat::Slerp(midRotation, engine::Quat::Euler(day->LightRotation), 0.5f)),
              0.05f);
    Frames(20, kDt);
    EXPECT_EQ(RenderSettings::fogColor(), day->FogColor) << "one blend at a time: the night's never finishes";
}

TEST_F(ClockTest, ATransitionOfDurationZeroAppliesTheLookAtOnceRotationIncluded) {
    StartAt(12, 0);
    clock->transitionDuration = 0.0f;
    clock->StartNight(NightType::FullMoon);
    EXPECT_FALSE(clock->IsBlending());
    EXPECT_EQ(RenderSettings::fogColor(), fullMoon->FogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), fullMoon->AmbientColor);
    EXPECT_EQ(RenderSettings::reflectionIntensity(), fullMoon->ReflectionIntensity);
    EXPECT_EQ(sun->color, fullMoon->LightColor);
    EXPECT_EQ(sun->intensity, fullMoon->LightIntensity);
    EXPECT_LT(AngleBetween(sun->transform()->rotation(), engine::Quat::Euler(fullMoon->LightRotation)), 0.01f);
}

// ---- Faults ----

TEST_F(ClockTest, AMissingSkyOrLightIsAWarningAndTheRestStillBlends) {
    StartAt(12, 0);
    clock->transitionDuration = 0.0f;

    // A sky that is not in the blender's list: the sky stays, the rest of the look applies.
    blender->skyboxMaterials.pop_back();
    clock->StartNight(NightType::BloodMoon);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "does not exist in the sky blending component"));
    EXPECT_NE(blender->targetIndex(), 3);
    EXPECT_EQ(RenderSettings::fogColor(), bloodMoon->FogColor);
    EXPECT_EQ(sun->intensity, bloodMoon->LightIntensity);
    EXPECT_EQ(Shown(), "0001");

    // No blender and no light: two warnings, and fog, ambient and reflections still change.
    engine::Log::Clear();
    clock->skyboxBlender = nullptr;
    clock->directionalLight = nullptr;
    clock->StartNight(NightType::Default);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no sky blender"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no directional light"));
    EXPECT_EQ(RenderSettings::fogColor(), night->FogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), night->AmbientColor);
    EXPECT_EQ(RenderSettings::reflectionIntensity(), night->ReflectionIntensity);
    EXPECT_EQ(sun->intensity, bloodMoon->LightIntensity) << "the light left out keeps its look";
    EXPECT_EQ(Shown(), "0100");

    // A time of day with no look still switches its objects; a destroyed object is skipped.
    engine::Log::Clear();
    clock->dayConfig.EnvironmentConfig = nullptr;
    engine::Object::Destroy(nightObject);
    Frame(kDt);
    nightObject = Make("Stand-in"); // for Shown(): the night's own object is gone
    nightObject->SetActive(false);
    clock->StartDay();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "has no look"));
    EXPECT_EQ(Shown(), "1000");
    EXPECT_FALSE(clock->IsNight());
}

TEST_F(ClockTest, WithoutANightTableAnOrdinaryNightFallsWithAWarning) {
    clock->nightProbabilities = nullptr;
    StartAt(21, 0);
    EXPECT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->NightType(), NightType::Default);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "no night-type table"));
}

} // namespace

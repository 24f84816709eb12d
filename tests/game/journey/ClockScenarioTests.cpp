// Headless play of the "Game" scene's clock: the scene starts with the day's look as its data
// asset gives it, night falls at 21:00 with its moon and the train's lamps lit, and day returns at
// 05:00 with the lamps out.
#include "game/journey/DayTimeEnvironmentConfig.h"
#include "game/journey/Locomotive.h"
#include "game/journey/NightTypesProbabilities.h"
#include "game/journey/TimeManager.h"
#include "content/Content.h"
#include "content/TrainContent.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyboxBlender.h"
#include "tests/support/SceneFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::RenderSettings;

class ClockScenario : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        content::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
        Frame();
        clock = game::TimeManager::Instance();
        ASSERT_NE(clock, nullptr);
        day = engine::Resources::Load<game::DayTimeEnvironmentConfig>("DayTime/Day");
        ASSERT_NE(day, nullptr);
    }

    bool Lit(const std::string& path) const {
        engine::Transform* lamp = game::Locomotive::Instance()->transform()->Find(path);
        return lamp && lamp->gameObject()->activeSelf();
    }

    game::TimeManager* clock = nullptr;
    game::DayTimeEnvironmentConfig* day = nullptr;
};

TEST_F(ClockScenario, TheSceneIsAuthoredInTheDaysLookAndTheNightsComeWithMoonsAndLamps) {
    engine::Light* sun = clock->directionalLight.Get();
    engine::SkyboxBlender* sky = clock->skyboxBlender.Get();
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(RenderSettings::fogColor(), day->FogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), day->AmbientColor);
    EXPECT_EQ(RenderSettings::reflectionIntensity(), day->ReflectionIntensity);
    EXPECT_EQ(sun->color, day->LightColor);
    EXPECT_EQ(sun->intensity, day->LightIntensity);
    EXPECT_GT(std::abs(glm::dot(sun->transform()->rotation(), engine::Quat::Euler(day->LightRotation))), 0.99999f);
    EXPECT_EQ(sky->skyboxMaterials.size(), 4u);
    EXPECT_EQ(sky->targetIndex(), 0) << "the day's sky";
    EXPECT_EQ(sky->blendedSkybox().skyTopColor, day->Skybox->skyTopColor);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "lit lamp"));
    EXPECT_FALSE(clock->IsNight());
    EXPECT_FALSE(Lit(content::kHeadlampLit));

    // 20:55, then a blood moon at the step.
    clock->currentHour = 20;
    clock->currentMinute = 55;
    clock->timeElapsed = 0.0f;
    // Other parts of the scene draw random numbers too: a table of blood moons only.
    clock->nightProbabilities = dynamic_cast<game::NightTypesProbabilities*>(engine::AssetDatabase::LoadFromText(
        "Tests/Clock/BloodMoons",
        R"({"type": "NightTypesProbabilities", "ProbabilitiesList": [{"Probability": 100, "ProbabilityTarget": 2}]})"));
    ASSERT_NE(clock->nightProbabilities, nullptr);
    Step(5.1f);
    ASSERT_TRUE(clock->IsNight());
    EXPECT_EQ(clock->NightType(), game::NightType::BloodMoon);
    EXPECT_TRUE(Lit(content::kHeadlampLit));
    EXPECT_TRUE(Lit(std::string("Cabin/") + content::kCabLampLit));
    Step(clock->transitionDuration + 0.1f);
    EXPECT_EQ(RenderSettings::fogColor(), clock->bloodMoonConfig.EnvironmentConfig->FogColor) << "the red fog";
    EXPECT_EQ(sky->targetIndex(), 3);

    // 04:55, and day returns at the step with the lamps out.
    clock->currentHour = 4;
    clock->currentMinute = 55;
    clock->timeElapsed = 0.0f;
    Step(5.1f);
    EXPECT_FALSE(clock->IsNight());
    EXPECT_FALSE(Lit(content::kHeadlampLit));
    Step(clock->transitionDuration + 0.1f);
    EXPECT_EQ(RenderSettings::fogColor(), day->FogColor);
}

} // namespace

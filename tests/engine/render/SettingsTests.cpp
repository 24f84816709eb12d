/*
 * Checks settings that belong to the program or the scene rather than to one object: the sky, the
 * quality level, fog and ambient light. SkyboxBlender publishes its own blended material through
 * RenderSettings::skybox(), and the sky tests read the colour there, where a renderer would find
 * it. Expected sky colours follow from blend speed times game time. The quality level and the list
 * of levels are static, so the quality tests reset them on both sides. Scene look, by contrast,
 * goes back to its defaults when a scene loads.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyboxBlender.h"
#include "tests/support/SceneFixture.h"

#include <cmath>

using namespace engine;

namespace {

// The three skies are members of the fixture because the blender is given pointers to them, which
// must stay valid while it runs. Blue is 1 by day and 0 at night, so it shows how far a blend from
// day to night has come.
class SkyboxTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        day.skyTopColor = {0, 0, 1, 1};
        night.skyTopColor = {0, 0, 0, 1};
        dusk.skyTopColor = {1, 0, 0, 1};
        blender = Make("Sky")->AddComponent<SkyboxBlender>();
        // The position in this list is the index that BlendToSkybox() takes: 0 day, 1 night, 2
        // dusk.
        blender->skyboxMaterials = {&day, &night, &dusk};
        blender->blendSpeed = 0.5f; // two seconds for a full blend
        Frame();                    // the first frame shows the initial sky
    }
    // Needs a sky to be set, so it can be called only while the blender is enabled.
    float Top() const { return RenderSettings::skybox()->skyTopColor.b; }
    Material day, night, dusk;
    SkyboxBlender* blender = nullptr;
};

} // namespace

TEST_F(SkyboxTest, BlendMovesTheSceneSkyOverGameTime) {
    // The scene's sky is the blender's own material, not &day, so a blend has no need to write
    // into the source skies.
    ASSERT_EQ(RenderSettings::skybox(), &blender->blendedSkybox());
    EXPECT_FLOAT_EQ(Top(), 1.0f);
    EXPECT_EQ(blender->targetIndex(), 0);

    blender->BlendToSkybox(1);
    EXPECT_TRUE(blender->isBlending());
    // 1 s at 0.5 a second brings the progress to 0.5, and blue going from 1 to 0 is then 0.5.
    Step(1.0f, 0.05f);
    EXPECT_NEAR(blender->blendProgress(), 0.5f, 1e-3f);
    EXPECT_NEAR(Top(), 0.5f, 1e-3f);

    // Paused game time holds the blend.
    Time::SetTimeScale(0);
    // At time scale 0 the frames still run but game time stands still, so the progress stays at
    // 0.5.
    Step(0.5f, 0.05f);
    EXPECT_NEAR(Top(), 0.5f, 1e-3f);
    Time::SetTimeScale(1);

    // The remaining half takes one more second. The sky must then be exactly the night one, not
    // merely close to it.
    Step(1.0f, 0.05f);
    EXPECT_FALSE(blender->isBlending());
    EXPECT_FLOAT_EQ(Top(), 0.0f);
    EXPECT_EQ(blender->targetIndex(), 1);
}

TEST_F(SkyboxTest, CancelKeepsThePartlyBlendedSkyAndTheNextBlendStartsFromIt) {
    blender->BlendToSkybox(1);
    Step(1.0f, 0.05f);
    blender->CancelBlend();
    EXPECT_FALSE(blender->isBlending());
    // The cancelled blend stays where it was: a further second does not carry it on to night.
    Step(1.0f, 0.05f);
    EXPECT_NEAR(Top(), 0.5f, 1e-3f);

    blender->BlendToSkybox(2); // blue 0.5 -> 0, red 0 -> 1
    Step(1.0f, 0.05f);
    // Halfway from 0.5 to 0 is 0.25. A blend that started from the night sky would show 0 here,
    // and one from the day sky 0.5.
    EXPECT_NEAR(Top(), 0.25f, 1e-3f);
    EXPECT_NEAR(RenderSettings::skybox()->skyTopColor.r, 0.5f, 1e-3f);
}

TEST_F(SkyboxTest, BadIndicesAreLoggedAndChangeNothing) {
    blender->BlendToSkybox(1);
    // Half a second makes a quarter of the blend, so it is still running when the bad indices
    // arrive.
    Frame(0.5f);
    // The valid indices are 0 to 2, and these are the nearest values on either side. The running
    // blend to night must go on.
    for (int bad : {-1, 3}) {
        Log::Clear();
        blender->BlendToSkybox(bad);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no sky at index " + std::to_string(bad)));
        EXPECT_TRUE(blender->isBlending());
        EXPECT_EQ(blender->targetIndex(), 1);
    }
    EXPECT_EQ(blender->IndexOf(&dusk), 2);
    Material stranger;
    EXPECT_EQ(blender->IndexOf(&stranger), -1);
}

TEST_F(SkyboxTest, DisablingHandsTheSkyBackAndZeroSpeedSwitchesAtOnce) {
    blender->SetEnabled(false);
    // No other sky was set, so skybox() is null once the blender has withdrawn its own.
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    blender->SetEnabled(true);
    // With speed times time a speed of 0 would never finish, so it is treated as a switch: the
    // dusk sky, red 1, is there without a frame in between.
    blender->blendSpeed = 0;
    blender->BlendToSkybox(2);
    EXPECT_FALSE(blender->isBlending());
    EXPECT_FLOAT_EQ(RenderSettings::skybox()->skyTopColor.r, 1.0f);
}

// The level and the list of levels are static, and one test replaces that list, so both ends reset
// them.
class QualityTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        QualitySettings::Reset();
    }
    void TearDown() override {
        QualitySettings::Reset();
        SceneFixture::TearDown();
    }
};

TEST_F(QualityTest, NamedLevelsChangeAndReportTheChange) {
    // Ordered from cheapest to best, and the position is the level number. After a reset the level
    // is 3, "High".
    const std::vector<std::string> expected{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    EXPECT_EQ(QualitySettings::names(), expected);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);

    std::vector<std::pair<int, int>> changes;
    QualitySettings::activeQualityLevelChanged().AddListener(
        [&](int from, int to) { changes.emplace_back(from, to); });
    QualitySettings::SetQualityLevel(1);
    QualitySettings::SetQualityLevel(1); // no change, no event
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::current().name, "Low");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 1}}));

    // Levels outside the list are clamped to its ends, 0 and 5 for six entries, and the warning
    // names the number that was asked for.
    for (auto [asked, got] : {std::pair{-4, 0}, std::pair{99, 5}}) {
        Log::Clear();
        QualitySettings::SetQualityLevel(asked);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), got);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, std::to_string(asked)));
    }
}

TEST_F(QualityTest, ExpensiveChangesWaitUntilAskedFor) {
    QualitySettings::SetQualityLevel(5, true); // Ultra: 8 samples
    ASSERT_EQ(QualitySettings::antiAliasing(), 8);
    // With false the level changes at once, but the number of samples, a costly change, stays as
    // it was.
    QualitySettings::SetQualityLevel(1, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);              // kept
    EXPECT_EQ(QualitySettings::current().particleBudget, 0.5f); // cheap parts applied
    // The level is already 1, so the number itself does not change. The call must still apply what
    // was held back, and may not return early because the levels are equal.
    QualitySettings::SetQualityLevel(1, true);
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
}

TEST_F(QualityTest, CustomLevelsReplaceTheDefaults) {
    // The second field of a level is its sample count, and the last argument picks the starting
    // level: index 1 is "Pretty" with 4 samples.
    QualitySettings::SetLevels({{"Fast"}, {"Pretty", 4}}, 1);
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fast", "Pretty"}));
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    // An empty list is refused and the two levels stay, so there is always a current level.
    QualitySettings::SetLevels({}, 0);
    EXPECT_EQ(QualitySettings::count(), 2);
}

using RenderSettingsTest = testing_support::SceneFixture;

TEST_F(RenderSettingsTest, FogFactorFollowsTheMode) {
    RenderSettings::SetFog(false);
    // The factor is the share of the object's own colour that is left: 1 means no fog, 0 means
    // nothing but fog. With fog off, distance plays no part.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(500), 1.0f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(0.02f);
    RenderSettings::SetFogMode(FogMode::Exponential);
    // Exponential fog is exp(-density x distance), here 0.02 x 50 = 1.
    EXPECT_NEAR(RenderSettings::FogFactor(50), std::exp(-1.0f), 1e-5f);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    // The squared mode gives the same value here because 1 squared is 1. Distance 100 tells the
    // modes apart: 2 squared gives exp(-4), where the plain mode would give exp(-2).
    EXPECT_NEAR(RenderSettings::FogFactor(50), std::exp(-1.0f), 1e-5f);
    EXPECT_NEAR(RenderSettings::FogFactor(100), std::exp(-4.0f), 1e-5f);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5), 1.0f);
    // Linear fog is (end - distance) / (end - start), here (30 - 20) / 20 = 0.5. Distance 5 would
    // give 1.25 and distance 40 would give -0.5, which are clamped to 1 and 0.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(20), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(40), 0.0f);
}

TEST_F(RenderSettingsTest, EachSceneStartsFromTheDefaultLook) {
    SceneManager::ClearBuildList();
    SceneManager::AddToBuild("A", [](Scene&) {});
    SceneManager::AddToBuild("B", [](Scene&) {});
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("A"));
    RenderSettings::SetFog(true);
    RenderSettings::SetAmbientLight({1, 0, 0, 1});
    RenderSettings::SetReflectionIntensity(3); // clamped
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity(), 1.0f);
    // Neither scene sets a look of its own, so what is read after this load comes from the
    // defaults and not from what was set while A was loaded.
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("B"));
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_NE(RenderSettings::ambientLight(), Color(1, 0, 0, 1));
    // The build list is static, so A and B would otherwise still be in it for later tests.
    SceneManager::ClearBuildList();
}

/*
 * Checks a particle system over simulated time: emission, the playing, emitting and alive states,
 * one-shots, the particle limit and the hand-over to the draw list. The fixture's system emits 20
 * particles a second that live one second each, and the expected counts follow from these two
 * numbers. Step() advances time in small steps, so counts taken during emission allow a particle
 * or two of difference. Quality settings scale the limit and are static, so they are reset around
 * each test.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class ParticleTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        QualitySettings::Reset();
        auto* go = Make("Steam");
        go->transform()->SetPosition({0, 0, 10});
        ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1.0f;
        ps->emission.rateOverTime = 20.0f;
    }
    void TearDown() override {
        QualitySettings::Reset();
        SceneFixture::TearDown();
    }
    ParticleSystem* ps = nullptr;
};

} // namespace

TEST_F(ParticleTest, PlayOnAwakeEmitsAtTheRateOverTime) {
    EXPECT_TRUE(ps->isPlaying());
    // Half a second at 20 a second gives 10 particles, none of them old enough to die yet.
    Step(0.5f, 0.05f);
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    Step(2.0f, 0.05f); // lifetime 1 s: the count levels off at rate x lifetime
    EXPECT_NEAR(ps->particleCount(), 20, 1);

    ps->emission.rateOverTime = 60.0f; // the locomotive's steam changes this every frame
    // One full lifetime later the particles of the old rate are gone, and 60 a second times 1 s
    // are alive.
    Step(1.0f, 0.05f);
    EXPECT_NEAR(ps->particleCount(), 60, 2);
    ps->emission.rateOverTime = 0.0f;
    // Slightly more than a lifetime, so the last particle has died. A rate of zero does not end
    // playing, which is why a later rate change can bring the steam back without Play().
    Step(1.1f, 0.05f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, StopEndsPlayingAtOnceAndLetsParticlesDie) {
    Step(0.5f, 0.05f);
    // Stop() ends emission and leaves the living particles to run out, so IsAlive() stays true
    // after isPlaying() has turned false. Stop(true) further down removes them at once.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    int left = ps->particleCount();
    EXPECT_GT(left, 0);
    EXPECT_TRUE(ps->IsAlive());
    Frame(0.05f);
    EXPECT_LE(ps->particleCount(), left);
    Step(1.1f, 0.05f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Step(0.5f, 0.05f);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, WithoutPlayOnAwakeItWaitsForPlay) {
    auto* go = Make("Sparks");
    // The object is inactive while the component is added and set up, so playOnAwake is already
    // false when the object first becomes active.
    go->SetActive(false);
    auto* sparks = go->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    go->SetActive(true);
    Step(0.5f, 0.05f);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 0);
    sparks->Emit(5); // a burst works without playing
    EXPECT_EQ(sparks->particleCount(), 5);
}

TEST_F(ParticleTest, AOneShotStopsPlayingWhenItsLastParticleDies) {
    // The fixture's system is already playing, so it is stopped and emptied before the one-shot
    // settings are tried from a new Play().
    ps->Stop(true);
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->Play();
    // Emission ends at 0.5 s, but a particle born just before that lives until about 1.5 s. At 0.6
    // s the system is therefore still playing, and at 1.6 s it is not.
    Step(0.6f, 0.05f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    Step(1.0f, 0.05f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, DeactivatingClearsAndTheBudgetCapsTheCount) {
    Step(0.5f, 0.05f);
    // Deactivating drops the particles at once instead of letting them die. Activating the object
    // again starts it playing by itself.
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());

    ps->main.maxParticles = 40;
    QualitySettings::SetQualityLevel(1); // half the particles
    // The limit is maxParticles times the level's particle budget, 40 x 0.5 = 20, and it holds for
    // a burst as well.
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesNeverDrawFromTheGamesRandomNumbers) {
    Random::InitState(77);
    float expected = Random::value();
    // The same seed is set again, so the next value must equal the first one. If the emission or
    // the burst took a number from Random, the sequence would have moved on.
    Random::InitState(77);
    Step(1.0f, 0.05f);
    ps->Emit(50);
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(ParticleTest, LiveParticlesAreDrawnAsCards) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    Step(0.5f, 0.05f);
    DrawList list;
    CollectDrawList(*cam, list);
    EXPECT_EQ(static_cast<int>(list.particles.size()), ps->particleCount());
    cam->cullingMask = ~1; // the system sits on layer 0
    // Mask ~1 has bit 0 clear. The list still holds the cards of the first gather, so this also
    // needs CollectDrawList to drop old entries before it fills the list.
    CollectDrawList(*cam, list);
    EXPECT_TRUE(list.particles.empty());
}

// Walking, sprinting, jumping with coyote time, riding a moving body, the look, the time-of-day
// speed bonus and the frictionless capsule near obstacles.
#include "tests/game/player/PlayerFixture.h"
#include "game/presentation/SettingsManager.h"
#include "game/journey/TimeManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

#include <glm/geometric.hpp>
#include <limits>
#include <optional>

namespace player_tests {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;

class Movement : public PlayerFixture {};

TEST_F(Movement, WalksAndSprintsAlongTheHeadsFacing) {
    UseDesktopInput();
    MakeGround();
    Body b = MakeBody();
    Settle();
    ASSERT_TRUE(b.controller->IsGrouded());

    // The step sets the velocity from the input; the ground's friction then takes a little of
    // it within the same physics step, so the body moves slightly slower than it is told to.
    ScriptedInput::Press(KeyCode::W);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b.controller->MovingSpeed(), 4.0f);
    EXPECT_NEAR(b.rb->velocity().z, 4.0f, 0.4f);
    EXPECT_NEAR(b.rb->velocity().x, 0.0f, 0.01f);
    EXPECT_TRUE(b.controller->IsMoving());
    EXPECT_FALSE(b.controller->IsRunning());

    ScriptedInput::Press(KeyCode::LeftShift);
    Step(0.3f);
    EXPECT_TRUE(b.controller->IsRunning());
    EXPECT_FLOAT_EQ(b.controller->MovingSpeed(), 7.0f);
    EXPECT_NEAR(b.controller->GetCurrentHorizontalSpeed(), 7.0f, 0.4f);

    // Mouse 900 px right reads 90 on "Mouse X"; with sensitivity 1 the head turns 90 degrees
    // and "forward" becomes +X.
    ScriptedInput::MoveMouse(900.0f, 0.0f);
    Step(0.3f);
    EXPECT_NEAR(b.controller->xRotation, 90.0f, 0.01f);
    EXPECT_NEAR(b.rb->velocity().x, 7.0f, 0.4f);
    EXPECT_NEAR(b.rb->velocity().z, 0.0f, 0.01f);
    EXPECT_TRUE(b.controller->IsGrouded());
}

TEST_F(Movement, JumpsOnceUntilLandedAndFallsWithTheScaledGravity) {
    UseDesktopInput();
    MakeGround();
    Body b = MakeBody();
    int jumps = 0;
    b.controller->OnJumpStartedEvent.AddListener([&] { ++jumps; });
    Settle();

    ScriptedInput::Tap(KeyCode::Space);
    Frame();
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(b.controller->isJumping);
    EXPECT_FLOAT_EQ(b.rb->velocity().y, 7.0f);

    // Still rising: refused although the ground check may still touch the ground.
    ScriptedInput::Tap(KeyCode::Space);
    Frame();
    EXPECT_EQ(jumps, 1);

    // 7 m/s up against 2.5 g: the peak is about a metre up, and the body lands after ~0.57 s.
    float peak = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        peak = std::max(peak, b.root->transform()->position().y);
    }
    EXPECT_NEAR(peak, 7.0f * 7.0f / (2.0f * 2.5f * 9.81f), 0.12f);
    EXPECT_TRUE(b.controller->IsGrouded());
    EXPECT_FALSE(b.controller->isJumping);

    ScriptedInput::Tap(KeyCode::Space);
    Frame();
    EXPECT_EQ(jumps, 2);
}

struct CoyoteCase {
    int framesAfterLeavingGround; // at 60 fps
    bool jumpTaken;
};

class CoyoteTime : public PlayerFixture, public testing::WithParamInterface<CoyoteCase> {};

TEST_P(CoyoteTime, AJumpIsAllowedOnlyWithinTheCoyoteTimeAfterLeavingTheGround) {
    UseDesktopInput();
    auto* ground = MakeGround();
    Body b = MakeBody();
    int jumps = 0;
    b.controller->OnJumpStartedEvent.AddListener([&] { ++jumps; });
    Settle();
    ASSERT_TRUE(b.controller->IsGrouded());

    ground->SetActive(false); // the ground is gone: the body starts to fall
    Frames(GetParam().framesAfterLeavingGround);
    EXPECT_FALSE(b.controller->IsGrouded());
    ScriptedInput::Tap(KeyCode::Space);
    Frame();
    EXPECT_EQ(jumps, GetParam().jumpTaken ? 1 : 0);
}

// Coyote time 0.2 s: 0.1 s off the ledge is still a jump, 0.25 s is not.
INSTANTIATE_TEST_SUITE_P(Ledge, CoyoteTime, testing::Values(CoyoteCase{6, true}, CoyoteCase{15, false}));

// A kinematic platform moved by move requests, as the locomotive is.
class Mover : public engine::Behaviour {
public:
    glm::vec3 velocity{0.0f};
    void FixedUpdate() override {
        auto* rb = GetComponent<engine::Rigidbody>();
        rb->MovePosition(rb->position() + velocity * engine::Time::fixedDeltaTime());
    }
};

TEST_F(Movement, StandsOnAMovingKinematicBodyAndTakesItsVelocity) {
    auto* platform = Make("Platform");
    platform->SetLayer(Layer("Ground"));
    platform->transform()->SetPosition({0.0f, -0.25f, 0.0f});
    auto* platformBody = platform->AddComponent<engine::Rigidbody>();
    platformBody->SetIsKinematic(true);
    platform->AddComponent<engine::BoxCollider>()->SetSize({8.0f, 0.5f, 8.0f});
    auto* mover = platform->AddComponent<Mover>();

    Body b = MakeBody();
    Settle();
    ASSERT_TRUE(b.controller->IsGrouded());
    b.controller->SetExternalRigidbody(platformBody);

    glm::vec3 playerStart = b.root->transform()->position();
    glm::vec3 platformStart = platform->transform()->position();
    mover->velocity = {2.0f, 0.0f, 0.0f};
    Step(1.0f);

    glm::vec3 playerMoved = b.root->transform()->position() - playerStart;
    glm::vec3 platformMoved = platform->transform()->position() - platformStart;
    EXPECT_NEAR(platformMoved.x, 2.0f, 0.05f);
    EXPECT_NEAR(playerMoved.x, platformMoved.x, 0.1f) << "the player rides along";
    EXPECT_NEAR(playerMoved.y, 0.0f, 0.05f) << "and stays on top";
    EXPECT_NEAR(b.rb->velocity().x, 2.0f, 0.05f);
    EXPECT_NEAR(b.controller->externalForce.x, 2.0f, 0.05f);
    EXPECT_TRUE(b.controller->IsGrouded());
    // The player's own movement is the input part only.
    EXPECT_NEAR(b.controller->MovingSpeed(), 0.0f, 1e-4f);
}

struct YawCase {
    float start;
    float mouseX;
    float expected;
};

class LookYaw : public PlayerFixture, public testing::WithParamInterface<YawCase> {};

TEST_P(LookYaw, YawKeepsTheSignOfItsSumModulo360AndTurnsTheYawPivot) {
    Body b = MakeBody();
    Frame();
    b.controller->xRotation = GetParam().start;
    ScriptedInput::MoveTouchLook(GetParam().mouseX, 0.0f);
    Frame();
    EXPECT_NEAR(b.controller->xRotation, GetParam().expected, 1e-3f);
    glm::quat want = engine::Quat::AngleAxis(GetParam().expected, {0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(engine::Quat::Angle(b.headYaw->localRotation(), want), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Wrap, LookYaw,
                         testing::Values(YawCase{365.0f, 5.0f, 10.0f}, YawCase{-365.0f, -5.0f, -10.0f},
                                         YawCase{350.0f, 5.0f, 355.0f}, YawCase{10.0f, -20.0f, -10.0f}));

// A stored setting outside what a slider makes reads as 1 (logged), so it never reaches the view or
// the positions the game stores from it (the store itself refuses to hold a float that is no number).
TEST_F(Movement, StoredSettingsOutsideTheirRangeReadAsOne) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float stored : {inf, -inf, -0.5f, game::SettingsManager::kMaxSensitivity * 2.0f}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetFloat(game::SettingsManager::SensitivitySaveKey, stored);
        engine::PlayerPrefs::SetFloat(game::SettingsManager::VolumeSaveKey, stored);
        engine::Log::Clear();
        game::SettingsManager::LoadSettings();
        EXPECT_EQ(game::SettingsManager::Sensitivity(), 1.0f);
        EXPECT_EQ(game::SettingsManager::Volume(), 1.0f);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2u);
        game::SettingsManager::SetSensitivity(stored); // refused as well, the value kept
        EXPECT_EQ(game::SettingsManager::Sensitivity(), 1.0f);
        game::SettingsManager::SetSensitivity(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(game::SettingsManager::Sensitivity(), 1.0f);
    }
    engine::PlayerPrefs::SetFloat(game::SettingsManager::SensitivitySaveKey, 2.5f);
    game::SettingsManager::LoadSettings();
    EXPECT_EQ(game::SettingsManager::Sensitivity(), 2.5f);
}

TEST_F(Movement, PitchIsClampedToItsRangeAndALockedLookHoldsBothPivotsAtRest) {
    Body b = MakeBody();
    game::SettingsManager::SetSensitivity(2.0f);
    Frame();

    // Pointer up looks up (negative pitch): 50 × 1 × 2 = 100 degrees, clamped to -80.
    ScriptedInput::MoveTouchLook(0.0f, 50.0f);
    Frame();
    EXPECT_FLOAT_EQ(b.controller->yRotation, -80.0f);
    ScriptedInput::MoveTouchLook(0.0f, -100.0f);
    Frame();
    EXPECT_FLOAT_EQ(b.controller->yRotation, 80.0f);
    glm::quat want = engine::Quat::AngleAxis(80.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(engine::Quat::Angle(b.headPitch->localRotation(), want), 0.0f, 0.05f);

    b.controller->SetIsLookLocked(true);
    ScriptedInput::MoveTouchLook(30.0f, 10.0f);
    Frame();
    EXPECT_EQ(b.controller->xRotation, 0.0f);
    EXPECT_EQ(b.controller->yRotation, 0.0f);
    EXPECT_NEAR(engine::Quat::Angle(b.headPitch->localRotation(), engine::Quat::Identity()), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Quat::Angle(b.headYaw->localRotation(), engine::Quat::Identity()), 0.0f, 1e-3f);
}

struct SpeedCase {
    const char* name;
    std::optional<bool> night; // none: no clock in the scene
    game::PlayerMoveSpeedMultiplierConfig bonus;
    float expected;
};

class SpeedBonus : public PlayerFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedBonus, TheBonusOfTheCurrentTimeOfDayScalesTheSprintSpeed) {
    const SpeedCase& c = GetParam();
    if (c.night) {
        auto* clock = Make("Clock")->AddComponent<game::TimeManager>();
        if (*c.night) clock->StartNight(game::NightType::FullMoon);
    }
    game::PlayerController::MoveSpeedMultiplierConfig = c.bonus;
    Body b = MakeBody();
    b.controller->runSpeed = 10.0f;
    ScriptedInput::PressTouch("Sprint");
    Frame();
    EXPECT_FLOAT_EQ(b.controller->moveSpeed, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    TimeOfDay, SpeedBonus,
    testing::Values(SpeedCase{"night bonus at night", true, {false, 0.0f, true, 1.5f}, 15.0f},
                    SpeedCase{"night factor without its flag", true, {true, 2.0f, false, 1.5f}, 10.0f},
                    SpeedCase{"day bonus by day", false, {true, 2.0f, true, 1.5f}, 20.0f},
                    SpeedCase{"night bonus by day", false, {false, 0.0f, true, 1.5f}, 10.0f},
                    SpeedCase{"no clock counts as day", std::nullopt, {true, 2.0f, false, 0.0f}, 20.0f}));

struct ObstacleCase {
    const char* name;
    std::optional<float> wallFaceZ; // none: open ground
    bool walkingForward;
    bool frictionless;
};

class ObstacleCheck : public PlayerFixture, public testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleCheck, TheCapsuleGoesFrictionlessOnlyWhileWalkingIntoSomethingWithinReach) {
    const ObstacleCase& c = GetParam();
    auto* friction = engine::AssetDatabase::Create<engine::PhysicsMaterial>("Tests/PlayerFriction");
    auto* slippery = engine::AssetDatabase::Create<engine::PhysicsMaterial>("Tests/PlayerNoFriction");
    slippery->dynamicFriction = slippery->staticFriction = 0.0f;
    MakeGround();
    if (c.wallFaceZ) {
        auto* wall = Make("Wall");
        wall->transform()->SetPosition({0.0f, 1.0f, *c.wallFaceZ + 0.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 1.0f});
    }
    Body b = MakeBody();
    b.controller->frictionMat = friction;
    b.controller->noFrictionMat = slippery;
    b.controller->walkSpeed = 0.0f; // the input sets the direction, but the body stays put
    Settle();
    if (c.walkingForward) ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    Step(0.2f);
    EXPECT_EQ(b.capsule->material(), c.frictionless ? slippery : friction) << c.name;
}

// Capsule radius 0.35 plus ray length 0.1: a face 0.4 m from the axis is within reach, 0.6 m is not.
INSTANTIATE_TEST_SUITE_P(Walls, ObstacleCheck,
                         testing::Values(ObstacleCase{"wall within reach", 0.4f, true, true},
                                         ObstacleCase{"wall beyond reach", 0.6f, true, false},
                                         ObstacleCase{"standing at a wall", 0.4f, false, false},
                                         ObstacleCase{"open ground", std::nullopt, true, false}));

} // namespace
} // namespace player_tests

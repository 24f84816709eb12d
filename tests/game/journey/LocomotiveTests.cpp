// The locomotive: throttle and power ramp, fuel burnt by distance, queued movement, the driver
// seat and its re-seat guard, and the two analytics reports.
#include "game/journey/LocomotiveDistanceAnalytics.h"
#include "game/journey/PlayerSitInTrainAnalytics.h"
#include "game/journey/ShowWhenLocomotiveIsControlled.h"
#include "tests/game/journey/TrainFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <glm/geometric.hpp>

namespace train_tests {
namespace {

using engine::ScriptedInput;

// Gives the tests below a train standing at the origin with its first frame already run. Time
// advances in steps of kStep, 0.02 s, so the expected values are sums over such steps: 50 frames
// make one second. SeatTest and PowerRamp build on the same setup.
class LocomotiveTest : public TrainFixture {
protected:
    void SetUp() override {
        TrainFixture::SetUp();
        t = MakeTrain();
        Frame(kStep); // first frame: start position taken
    }
    // Drives without a seated player: the throttle is read from the touch axis "Vertical".
    void Throttle(float axis) {
        // Control has to be on, because the axis is not read while nobody drives. The axis value
        // stays set until it is changed, so one call keeps the throttle held through the Run calls
        // that follow.
        t.locomotive->SetControl(true);
        ScriptedInput::SetTouchAxis("Vertical", axis);
    }
    // The train starts at z = 0 and drives along +Z, so this is also the distance travelled, which
    // the fuel test relies on.
    float Z() const { return t.rb->position().z; }
    float SpeedZ() const { return t.rb->velocity().z; }

    Train t;
};

struct RampCase {
    const char* name;
    // The power the ramp heads for, not a rate of change. A negative value counts as a released
    // throttle.
    float axis;
    float seconds;
    float power;
    float speed; // m/s along +Z at that time
};

// SetUp runs anew for each RampCase, so a case starts from standstill with zero power.
class PowerRamp : public LocomotiveTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(PowerRamp, FollowsTheForwardOnlyThrottleAtOneUnitPerTwoSeconds) {
    const RampCase& c = GetParam();
    Throttle(c.axis);
    Run(c.seconds);
    // Power moves 0.5 per second, which is 0.01 in a 0.02 s step, so the tolerance allows the ramp
    // to be one step early or late.
    EXPECT_NEAR(t.locomotive->currentPower, c.power, 0.011f);
    // Speed follows power at 10 m/s for full power. One step of ramp changes it by 0.1 m/s, which
    // the tolerance covers.
    EXPECT_NEAR(SpeedZ(), c.speed, 0.15f);
    EXPECT_GE(Z(), -1e-4f) << "the locomotive never reverses";
}

// The half-throttle case reaches 0.5 after one second and is held for two more, which shows that
// the ramp stops at the axis value.
INSTANTIATE_TEST_SUITE_P(Throttle, PowerRamp,
                         ::testing::Values(RampCase{"HalfWayAfterOneSecond", 1.0f, 1.0f, 0.5f, 5.0f},
                                           RampCase{"FullAfterTwoSeconds", 1.0f, 2.0f, 1.0f, 10.0f},
                                           RampCase{"HalfThrottleSettles", 0.5f, 3.0f, 0.5f, 5.0f},
                                           RampCase{"BackwardIsReleased", -1.0f, 2.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocomotiveTest, ReleasingTheThrottleOrLeavingTheControlsLetsThePowerFallAtTheDecelerationRate) {
    Throttle(1.0f);
    Run(2.0f);
    ScriptedInput::SetTouchAxis("Vertical", 0.0f);
    Run(1.0f);
    EXPECT_NEAR(t.locomotive->currentPower, 0.5f, 0.011f);

    // The axis is pushed back to full, so a further fall in power can only come from losing the
    // controls.
    ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    t.locomotive->SetControl(false); // nobody drives: the axis is not read
    // The remaining 0.5 needs one second to fall. The extra 0.1 s checks that power stops at
    // exactly zero instead of going below it.
    Run(1.1f);
    EXPECT_FLOAT_EQ(t.locomotive->currentPower, 0.0f);
    EXPECT_FLOAT_EQ(t.locomotive->input, 0.0f);
}

// Fifty units at full throttle: 10 m of ramp-up, 40 m at 10 m/s, then the power falls to 0 over
// 2 s while the locomotive coasts another 10 m on an empty tank.
TEST_F(LocomotiveTest, BurnsOneUnitOfFuelPerMetreAndStopsWhenTheTankIsEmpty) {
    ASSERT_FLOAT_EQ(t.tank->fuel, 50.0f);
    Throttle(1.0f);
    Run(3.0f);
    // By now the train has covered about 20 m, 10 on the ramp and 10 at full speed, leaving about
    // 30 units. Comparing with the real position keeps ramp rounding out of the check.
    EXPECT_NEAR(t.tank->fuel, 50.0f - Z(), 0.01f);
    // Ten seconds have passed in total, while the trip needs about eight: 2 s of ramp, 4 s at full
    // speed and 2 s of coasting.
    Run(7.0f);

    EXPECT_FLOAT_EQ(t.tank->fuel, 0.0f);
    EXPECT_NEAR(Z(), 60.0f, 1.5f);
    EXPECT_FLOAT_EQ(t.locomotive->currentPower, 0.0f);
    float stoppedAt = Z();
    Run(1.0f);
    EXPECT_FLOAT_EQ(Z(), stoppedAt) << "an empty tank ignores the throttle";

    // Fuel thrown in lets the throttle work again at once.
    t.tank->AddFuel(5.0f);
    Frames(3, kStep);
    EXPECT_GT(t.locomotive->currentPower, 0.0f);
}

TEST_F(LocomotiveTest, FuelMinAboveZeroNeverRunsDry) {
    // The tank burns from 12 down to its floor of 10 within two metres. Since the floor is above
    // zero, the engine keeps pulling at full speed over the rest of the 30 m.
    t.tank->fuelMin = 10.0f;
    t.tank->fuel = 12.0f;
    Throttle(1.0f);
    Run(4.0f);
    EXPECT_FLOAT_EQ(t.tank->fuel, 10.0f);
    EXPECT_NEAR(SpeedZ(), 10.0f, 0.15f);
}

TEST_F(LocomotiveTest, QueuedMovementRunsInStepsOfItsSpeedAndCostsFuel) {
    t.locomotive->AddArtificialMovement(0.1f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Z(), 0.0f) << "0.1 m or less stays queued";
    EXPECT_FLOAT_EQ(t.locomotive->QueuedArtificialMovement(), 0.1f);

    t.locomotive->artificialMovementSpeed = 10.0f;
    // The 0.1 m left from before joins the new 4.9 m. At 10 m/s a 0.02 s step covers 0.2 m, and 5
    // m divides evenly into such steps, so no remainder is stuck below the 0.1 m threshold.
    t.locomotive->AddArtificialMovement(4.9f); // 5 m queued: 25 steps of 0.2 m
    Frames(12, kStep);
    EXPECT_NEAR(Z(), 12 * 0.2f, 0.21f);
    Run(1.0f);
    EXPECT_NEAR(Z(), 5.0f, 1e-3f);
    EXPECT_NEAR(t.locomotive->QueuedArtificialMovement(), 0.0f, 1e-4f);
    EXPECT_NEAR(t.tank->fuel, 45.0f, 1e-3f);
}

TEST_F(LocomotiveTest, TheFirstFrameBurnsNothingWhereverTheLocomotiveStands) {
    // If distance were counted from the world origin, the second frame would burn 500 units and
    // empty the tank of 50.
    Train far = MakeTrain({30.0f, 0.0f, 500.0f});
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(far.tank->fuel, 50.0f);
    EXPECT_FLOAT_EQ(far.locomotive->GetCurrentDistance(), 0.0f);
}

TEST_F(LocomotiveTest, SpeedometerReadsForwardWorldZOnly) {
    Throttle(1.0f);
    Run(2.0f);
    EXPECT_NEAR(t.locomotive->GetNormalizedCurrentSpeed(), 0.1f, 0.002f); // 10 m/s of 0..100

    Train back = MakeTrain({20.0f, 0.0f, 0.0f});
    back.root->transform()->SetRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    Frame(kStep);
    // The axis is still at 1 from the first train and both read it, so this one only needs control
    // switched on. Turned round, it reaches about -10 m/s, which the speedometer shows as 0.
    back.locomotive->SetControl(true);
    Run(2.0f);
    EXPECT_LT(back.rb->velocity().z, -9.0f);
    EXPECT_FLOAT_EQ(back.locomotive->GetNormalizedCurrentSpeed(), 0.0f);
}

// ---- The driver seat ----

class SeatTest : public LocomotiveTest {
protected:
    void SetUp() override {
        LocomotiveTest::SetUp();
        buttons = MakeTouchButtons();
        // Shown beforehand, so that finding the sprint button hidden after sitting proves that
        // sitting hid it.
        buttons->SprintBtn->Show();
        buttons->JumpBtn->Show();
        p = MakeSeatablePlayer({-1.0f, 0.85f, -4.5f});
        // Seating is told directly here; the seat's own volume would tell it again once the
        // player stands on the point inside it.
        t.seat->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        Frames(2, kStep);
    }
    // Seating may be refused without any sign here, so tests look at PlayerCanControl afterwards.
    void Sit() { t.seat->OnTriggerEnter(p.capsule); }

    game::MobileControl* buttons = nullptr;
    SeatablePlayer p;
};

TEST_F(SeatTest, SittingHandsTheControlsToThePlayerAndLeavingPutsThemAtTheExitPoint) {
    int started = 0, stopped = 0;
    // These events belong to the class, not to one train, and the handlers capture local counters
    // by reference. They must be removed before the test ends, or a later event would write to
    // dead variables.
    auto a = game::Locomotive::OnStartControlEvent.AddListener([&] { ++started; });
    auto b = game::Locomotive::OnStopControlEvent.AddListener([&] { ++stopped; });
    Sit();
    Frame(kStep);

    EXPECT_TRUE(t.locomotive->PlayerCanControl());
    EXPECT_EQ(t.locomotive->player.Get(), p.player);
    EXPECT_EQ(p.root->transform()->parent(), t.seat->transform());
    EXPECT_TRUE(p.root->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(p.controller->canMove);
    EXPECT_EQ(p.controller->externalRigidbody.Get(), t.rb);
    EXPECT_TRUE(p.rotator->IsDisabled());
    EXPECT_NEAR(glm::distance(p.root->transform()->position(), t.seat->playerPoint->position()), 0.0f, 1e-4f);
    EXPECT_TRUE(buttons->LeaveTrainBtn->gameObject()->activeSelf());
    EXPECT_FALSE(buttons->SprintBtn->gameObject()->activeSelf());
    EXPECT_EQ(started, 1);

    // The seated player rides along on the point.
    ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    Run(1.0f);
    EXPECT_NEAR(glm::distance(p.root->transform()->position(), t.seat->playerPoint->position()), 0.0f, 1e-3f);

    ScriptedInput::SetTouchAxis("Vertical", 0.0f);
    // One second of throttle built power up to 0.5, which takes one second to fall away; 0.2 s is
    // margin.
    Run(1.2f); // stopped again, so the exit point stands still
    // Leaves through the touch button, while the other seat tests call StopControl directly.
    ScriptedInput::TapTouch("Leave");
    Frame(kStep);
    EXPECT_FALSE(t.locomotive->PlayerCanControl());
    EXPECT_EQ(t.seat->player.Get(), nullptr);
    EXPECT_EQ(t.locomotive->player.Get(), nullptr);
    EXPECT_EQ(p.root->transform()->parent(), nullptr);
    EXPECT_FALSE(p.root->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(p.controller->canMove);
    EXPECT_TRUE(p.rotator->IsEnabled());
    EXPECT_EQ(p.controller->externalRigidbody.Get(), t.rb)
        << "kept until the player leaves the train's volume";
    EXPECT_NEAR(glm::distance(p.root->transform()->position(), t.seat->PlayerExitPoint->position()), 0.0f,
                0.05f);
    EXPECT_FALSE(buttons->LeaveTrainBtn->gameObject()->activeSelf());
    EXPECT_TRUE(buttons->SprintBtn->gameObject()->activeSelf());
    EXPECT_EQ(stopped, 1);

    game::Locomotive::OnStartControlEvent.RemoveListener(a);
    game::Locomotive::OnStopControlEvent.RemoveListener(b);
}

// The seat votes the model rotator off and gives it the stand's forward; the model keeps turning
// toward it at the rotator's speed.
TEST_F(SeatTest, TheSeatTurnsThePlayerModelToFaceForwardAtTheRotatorSpeed) {
    p.rotator->rotationSpeed = 360.0f;
    engine::Transform* model = p.rotator->visuals.Get();
    model->SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f)); // facing +X, 90 degrees off
    Sit();
    ASSERT_TRUE(p.rotator->IsDisabled());
    // 360 degrees per second for 0.1 s turns the model by 36, leaving 54 of the 90 degrees. The
    // next 0.2 s allows 72, more than is left, so the model must stop at 0 without overshooting.
    Frame(0.1f);
    EXPECT_NEAR(engine::Vec::Angle(model->forward(), {0.0f, 0.0f, 1.0f}), 54.0f, 0.5f);
    Frame(0.2f);
    EXPECT_NEAR(engine::Vec::Angle(model->forward(), {0.0f, 0.0f, 1.0f}), 0.0f, 0.5f);
}

TEST_F(SeatTest, LeavingRefusesSeatingForATenthOfASecond) {
    Sit();
    Frame(kStep);
    t.locomotive->StopControl();
    EXPECT_FALSE(t.locomotive->canSeatAgaian);

    Frames(2, kStep); // 0.04 s
    Sit();
    EXPECT_FALSE(t.locomotive->PlayerCanControl());
    EXPECT_EQ(t.seat->player.Get(), nullptr);

    // The refused attempt came at 0.04 s. Had it restarted the wait, seating would still be closed
    // at 0.12 s.
    Frames(4, kStep); // 0.12 s after leaving
    EXPECT_TRUE(t.locomotive->canSeatAgaian);
    Sit();
    EXPECT_TRUE(t.locomotive->PlayerCanControl());

    // Leaving twice is the same as once.
    t.locomotive->StopControl();
    t.locomotive->StopControl();
    EXPECT_FALSE(t.locomotive->PlayerCanControl());
}

TEST_F(SeatTest, OnlyAColliderCarryingAPlayerSits) {
    auto* crate = Make("Crate");
    auto* box = crate->AddComponent<engine::BoxCollider>();
    t.seat->OnTriggerEnter(box);
    EXPECT_FALSE(t.locomotive->PlayerCanControl());
}

TEST_F(SeatTest, TheDrivingHintShowsOnlyWhileTheLocomotiveIsDriven) {
    auto* hint = Make("Hint");
    auto* holder = Make("Hint Holder");
    {
        engine::BuildScope scope;
        // The target is set inside the scope because the hint is hidden at the moment the
        // component is enabled, and it has to be known by then.
        holder->AddComponent<game::ShowWhenLocomotiveIsControlled>()->target = hint;
    }
    EXPECT_FALSE(hint->activeSelf()) << "hidden when enabled";
    Sit();
    EXPECT_TRUE(hint->activeSelf());
    t.locomotive->StopControl();
    EXPECT_FALSE(hint->activeSelf());
    // Disabled: the hint stays as it is and hears nothing more.
    Frames(6, kStep);
    // The six frames before this, 0.12 s, outlast the refusal after leaving. Without them the next
    // Sit would be turned down and the hint would stay hidden whether or not the component still
    // listened.
    holder->GetComponent<game::ShowWhenLocomotiveIsControlled>()->SetEnabled(false);
    Sit();
    EXPECT_FALSE(hint->activeSelf());
}

// ---- Analytics ----

int CountEvents(const char* name) {
    // Counts over everything recorded so far, so callers compare running totals, not increments.
    int n = 0;
    for (const auto& e : engine::AnalyticsSdk::SentEvents())
        if (e.name == name) ++n;
    return n;
}

TEST_F(LocomotiveTest, ReportsEachKilometreOnceInOrderCatchingUpOnePerFrame) {
    auto* reporter = Make("Analytics")->AddComponent<game::LocomotiveDistanceAnalytics>();
    reporter->locomotive = t.locomotive;
    auto placeAt = [&](float z) {
        t.rb->SetPosition({0.0f, 0.0f, z});
        Frame(kStep);
    };
    placeAt(999.9f);
    EXPECT_EQ(CountEvents("Distance_reached"), 0);
    placeAt(1000.0f);
    // Still inside the first kilometre after the mark, so this frame must not add a second report.
    placeAt(1000.5f);
    ASSERT_EQ(CountEvents("Distance_reached"), 1);
    EXPECT_TRUE(engine::Log::Contains("Distance reached: 1"));

    // This jump passes the marks at 2 and 3 km together. Its single frame reports only the second;
    // the third follows in a later frame, and the spare frames show that no fourth is made up.
    placeAt(3500.0f);
    EXPECT_EQ(CountEvents("Distance_reached"), 2);
    Frames(3, kStep);
    ASSERT_EQ(CountEvents("Distance_reached"), 3);
    const auto& sent = engine::AnalyticsSdk::SentEvents();
    int expected = 1;
    for (const auto& e : sent) {
        if (e.name != "Distance_reached") continue;
        // Checked with ASSERT because the next lines index the first parameter.
        ASSERT_EQ(e.parameters.size(), 1u);
        EXPECT_EQ(e.parameters[0].name, "kilometer");
        EXPECT_EQ(std::get<std::int64_t>(e.parameters[0].value), expected++);
    }
    // Written for the record, one JSON line each.
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "analytics-events.jsonl"));
}

TEST_F(SeatTest, OnlyTheFirstSitOfTheSceneIsReported) {
    auto* reporter = Make("Sit Analytics")->AddComponent<game::PlayerSitInTrainAnalytics>();
    reporter->seat = t.seat;
    Frame(kStep);
    Sit();
    t.locomotive->StopControl();
    // 0.16 s, past the tenth of a second in which seating is refused, so the second Sit really
    // counts.
    Frames(8, kStep);
    Sit();
    // The count of two proves that the second sit was heard, so the single event below is not just
    // a missed call.
    EXPECT_EQ(reporter->_sitCount, 2);
    EXPECT_EQ(CountEvents("first_time_sit"), 1);
}

} // namespace
} // namespace train_tests

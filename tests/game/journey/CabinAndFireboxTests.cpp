// The firebox, the gauges and cabin texts, the steam, the train volume and the clock text.
#include "game/world/Chair.h"
#include "game/world/Coal.h"
#include "game/world/Wheel.h"
#include "game/journey/TimeManager.h"
#include "game/journey/CabinControlPanel.h"
#include "game/journey/FireboxTrigger.h"
#include "game/journey/Fuelmeter.h"
#include "game/journey/Speedometer.h"
#include "game/journey/TrainAndPlayerTeleporter.h"
#include "game/journey/TrainSteamParticles.h"
#include "game/journey/TrainTrigger.h"
#include "tests/game/journey/TrainFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <functional>
#include <limits>
#include <utility>

namespace train_tests {
namespace {

// Tests the train's fuel supply and cabin against a small physics scene. One fixture puts a
// trigger volume in front of a tank, and its tests drop or hand-burn loot and read the tank's
// fuel; the other builds a train with gauges, texts and a clock, then runs it and reads what they
// show. Both advance time in fixed steps of kStep, because triggers, needles and deferred
// destruction take effect as frames run. Fuel starts at 50 of a range from 0 to 100, and the
// expected sums build on that.
class FireboxTest : public TrainFixture {
protected:
    void SetUp() override {
        TrainFixture::SetUp();
        engine::BuildScope scope;
        auto* tankObject = Make("Tank");
        tank = tankObject->AddComponent<game::FuelTank>();
        auto* mouth = Make("Firebox");
        mouth->transform()->SetPosition({0.0f, 5.0f, 0.0f});
        auto* volume = mouth->AddComponent<engine::BoxCollider>();
        // A unit cube centred at height 5 spans 4.5 to 5.5, so fuel placed at 5.3 is already
        // within it and enters at the first steps.
        volume->SetSize({1.0f, 1.0f, 1.0f});
        volume->SetIsTrigger(true);
        firebox = mouth->AddComponent<game::FireboxTrigger>();
        firebox->fuelTank = tank;
    }
    // A fuel object dropped into the firebox from just above it.
    template <class T> T* Throw(float fuelValue) {
        T* fuel = MakeLoot<T>("Fuel", {0.0f, 5.3f, 0.0f});
        // Overrides the type's default before a step runs, so the trigger sees the case's value. T
        // needs a fuelValue member.
        fuel->fuelValue = fuelValue;
        return fuel;
    }

    game::FuelTank* tank = nullptr;
    game::FireboxTrigger* firebox = nullptr;
};

// One row of the burning test: the tank before, the fuel thrown in, and the tank expected
// afterwards.
struct BurnCase {
    const char* name;
    bool twoColliders;
    float fuelBefore;
    float fuelValue;
    float fuelAfter;
};

class Burning : public FireboxTest, public ::testing::WithParamInterface<BurnCase> {};

// Checks three things per row: the fuel is added, it is added once even if two colliders enter,
// and the object is gone.
TEST_P(Burning, AddsTheFuelValueOnceClampedToTheTankAndRemovesTheFuel) {
    const BurnCase& c = GetParam();
    tank->fuel = c.fuelBefore;
    game::GrabbableObject* thrown = nullptr;
    if (c.twoColliders) {
        auto* chair = Throw<game::Chair>(c.fuelValue);
        // The back: a second collider on the chair's own object enters in the same step.
        chair->gameObject()->AddComponent<engine::BoxCollider>()->SetCenter({0.0f, 0.1f, 0.0f});
        thrown = chair;
    } else {
        thrown = Throw<game::Coal>(c.fuelValue);
    }
    // Turns false once the object is destroyed. The raw pointer would dangle after the frames
    // below and could not be tested.
    engine::Ref<engine::GameObject> object(thrown->gameObject());
    Frames(3, kStep);
    // Two colliders entering must still give 50 + 20 = 70; counting both would give 90. In the
    // nearly full case 95 + 20 = 115 is held to 100.
    EXPECT_FLOAT_EQ(tank->fuel, c.fuelAfter);
    EXPECT_FALSE(object) << "burnt";
}

// The last argument turns each row's name into the test's name, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Firebox, Burning,
                         ::testing::Values(BurnCase{"Coal", false, 50.0f, 20.0f, 70.0f},
                                           BurnCase{"CoalIntoANearlyFullTank", false, 95.0f, 20.0f, 100.0f},
                                           BurnCase{"ChairWithTwoColliders", true, 50.0f, 20.0f, 70.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value that is not a number would pass every clamp and leave the tank dead for good.
struct RefusedFuelCase {
    const char* name;
    bool consume; // ConsumeFuelAmount, else AddFuel
    float amount;
};

class RefusedFuel : public FireboxTest, public ::testing::WithParamInterface<RefusedFuelCase> {};

// Checks that the level is unchanged and an error is logged, then uses the tank normally: 50 + 5 -
// 15 = 40. A NaN that had got in would survive both of those sums.
TEST_P(RefusedFuel, AnAmountThatIsNotFiniteIsRefusedAndTheTankStillWorks) {
    const RefusedFuelCase& c = GetParam();
    if (c.consume)
        tank->ConsumeFuelAmount(c.amount);
    else
        tank->AddFuel(c.amount);
    EXPECT_FLOAT_EQ(tank->fuel, 50.0f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "not a finite number"));
    tank->AddFuel(5.0f);
    tank->ConsumeFuelAmount(15.0f);
    EXPECT_FLOAT_EQ(tank->fuel, 40.0f);
}

// Comparisons with NaN are false, so neither bound of a clamp catches it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Unlike NaN, infinity can be clamped, but that would fill or drain the tank in one call, so it is
// refused as well.
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Tank, RefusedFuel,
                         ::testing::Values(RefusedFuelCase{"AddNaN", false, kNaN},
                                           RefusedFuelCase{"AddInfinity", false, kInf},
                                           RefusedFuelCase{"AddMinusInfinity", false, -kInf},
                                           RefusedFuelCase{"ConsumeNaN", true, kNaN},
                                           RefusedFuelCase{"ConsumeInfinity", true, kInf}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes the refusal through the whole route of trigger and burn, not just the tank's own call. The
// second coal must still bring 50 to 70.
TEST_F(FireboxTest, CoalWithAFuelValueThatIsNotANumberLeavesTheTankWorking) {
    Throw<game::Coal>(kNaN);
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(tank->fuel, 50.0f);
    Throw<game::Coal>(20.0f);
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(tank->fuel, 70.0f);
}

TEST_F(FireboxTest, AHeldCoalIsLetGoBeforeItBurns) {
    MakeTouchButtons();
    // The hands stand 1.5 units in front of the coal at the same height, and five units to the
    // side of the firebox, so the trigger plays no part here.
    Hands h = MakeHands({5.0f, 5.0f, -1.5f});
    auto* coal = MakeLoot<game::Coal>("Coal", {5.0f, 5.0f, 0.0f});
    int released = 0;
    coal->OnReleased.AddListener([&] { ++released; });
    // Gives the grabber time to find what is in front of it before it is told to grab.
    Frames(2, kStep);
    h.grabber->TryGrab();
    ASSERT_EQ(h.grabber->GetGrabbableObject(), coal);
    coal->Burn();
    // Release happens inside Burn, before any further frame. If the hands kept hold, they would
    // point at an object that is about to disappear.
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(coal->isGrabbed);
    EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
    EXPECT_FALSE(h.grabber->isGrabbing);
    // Destruction is deferred, so the coal is counted only after one more frame.
    Frame(kStep);
    EXPECT_EQ(engine::FindObjectsOfType<game::Coal>().size(), 0u);
}

// The chair and the wheel share their behaviour but not their defaults: the firebox and the
// sell zone read each one's own through the roles, and either way out lets go of the hands first.
TEST_F(FireboxTest, ChairsAndWheelsKeepTheirOwnDefaultsAndAreLetGoBeforeTheyGo) {
    MakeTouchButtons();
    Hands h = MakeHands({5.0f, 5.0f, -1.5f});
    const glm::vec3 inView{5.0f, 5.0f, 0.0f};
    // One way out for one kind of loot, with the defaults expected for that kind.
    struct Case {
        const char* what;
        // Called inside the loop, so that only one piece of loot is in view at a time and the grab
        // cannot pick another.
        std::function<game::BurnableLoot*()> make;
        float fuelValue;
        int price;
        bool sold; // else burnt
    };
    const Case cases[] = {
        {"chair, burnt", [&] { return MakeLoot<game::Chair>("Chair", inView); }, 20.0f, 5, false},
        {"chair, sold", [&] { return MakeLoot<game::Chair>("Chair", inView); }, 20.0f, 5, true},
        {"wheel, burnt", [&] { return MakeLoot<game::Wheel>("Wheel", inView); }, 5.0f, 5, false},
        {"wheel, sold", [&] { return MakeLoot<game::Wheel>("Wheel", inView); }, 5.0f, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BurnableLoot* loot = c.make();
        // Read through the role interfaces, as the firebox and the sell zone do, so a default that
        // does not reach its role is caught. The fuel values differ, 20 against 5, while the price
        // is 5 for both.
        EXPECT_FLOAT_EQ(static_cast<const game::IFuel&>(*loot).FuelValue(), c.fuelValue);
        EXPECT_EQ(static_cast<const game::IValuable&>(*loot).Value(), c.price);
        int released = 0;
        loot->OnReleased.AddListener([&] { ++released; });
        engine::Ref<engine::GameObject> object(loot->gameObject());
        Frames(2, kStep);
        h.grabber->TryGrab();
        ASSERT_EQ(h.grabber->GetGrabbableObject(), loot);
        if (c.sold)
            loot->Sell();
        else
            loot->Burn();
        // Exactly one release for each way out. The same hands serve the next case, so they must
        // also be empty by then.
        EXPECT_EQ(released, 1);
        EXPECT_EQ(h.grabber->GetGrabbableObject(), nullptr);
        Frame(kStep);
        EXPECT_FALSE(object);
    }
}

// Loot without a fuel role passes through the same volume and leaves the tank at 50.
TEST_F(FireboxTest, AnObjectWithoutTheFuelRoleIsIgnored) {
    MakeLoot("Stone", {0.0f, 5.3f, 0.0f});
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(tank->fuel, 50.0f);
}

// ---- Gauges and texts ----

class CabinTest : public TrainFixture {
protected:
    void SetUp() override {
        TrainFixture::SetUp();
        t = MakeTrain();
        engine::BuildScope scope;
        auto* cab = Make("Cab", t.root->transform());
        fuelNeedle = Make("Fuel Needle", cab->transform());
        speedNeedle = Make("Speed Needle", cab->transform());
        auto* fuelGauge = cab->AddComponent<game::Fuelmeter>();
        fuelGauge->arrow = fuelNeedle->transform();
        fuelGauge->minAngle = -120.0f;
        fuelGauge->maxAngle = 120.0f;
        // The tank moves its own gauge, while the speed gauge is driven through the panel, so the
        // two are wired in different places.
        t.tank->fuelmeter = fuelGauge;
        auto* speedGauge = cab->AddComponent<game::Speedometer>();
        speedGauge->arrow = speedNeedle->transform();
        speedGauge->minAngle = 0.0f;
        speedGauge->maxAngle = 200.0f;
        panel = cab->AddComponent<game::CabinControlPanel>();
        panel->locomotive = t.locomotive;
        panel->speedometer = speedGauge;
        panel->timeText = Make("Time", cab->transform())->AddComponent<engine::TextMeshPro>();
        panel->distanceText = Make("Distance", cab->transform())->AddComponent<engine::TextMeshPro>();
        clock = Make("Clock")->AddComponent<game::TimeManager>();
    }
    // Needle angle about its local vertical axis, in (-180, 180].
    static float Angle(engine::GameObject* needle) {
        float y = needle->transform()->localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    // A stopped steam plume that follows the train's body, its settings left at their defaults.
    std::pair<engine::ParticleSystem*, game::TrainSteamParticles*> MakeSteam() {
        auto* steam = Make("Steam")->AddComponent<engine::ParticleSystem>();
        // Stopped first, so that a playing plume later on can only be the control's doing.
        steam->Stop();
        auto* control = steam->gameObject()->AddComponent<game::TrainSteamParticles>();
        control->trainBody = t.rb;
        control->steamParticleSystem = steam;
        return {steam, control};
    }

    Train t;
    engine::GameObject* fuelNeedle = nullptr;
    engine::GameObject* speedNeedle = nullptr;
    game::CabinControlPanel* panel = nullptr;
    game::TimeManager* clock = nullptr;
};

// Checks the resting values first, then a running train, then a clock and position set by hand.
TEST_F(CabinTest, GaugesAndTextsFollowFuelSpeedDistanceAndTheClock) {
    Frame(kStep);
    EXPECT_NEAR(Angle(fuelNeedle), 0.0f, 0.01f) << "50 of 0..100 is half way";
    EXPECT_EQ(panel->distanceText->text, "0m");
    EXPECT_EQ(panel->timeText->text, "07:00");

    t.tank->fuel = 100.0f;
    t.locomotive->speed = 50.0f;
    t.locomotive->SetControl(true);
    engine::ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    Run(2.5f);
    // Running may use up fuel, so the expected angle is worked out from the current level and not
    // from the 100 set above. A full tank would give 120 and an empty one -120.
    EXPECT_NEAR(Angle(fuelNeedle), -120.0f + 240.0f * t.tank->fuel / 100.0f, 0.05f);
    EXPECT_NEAR(Angle(speedNeedle), 100.0f, 0.5f) << "50 m/s of 0..100";

    clock->currentHour = 21;
    clock->currentMinute = 5;
    t.locomotive->SetControl(false);
    // Remaining power and target velocity are cleared so that the train does not drive on from the
    // position set next.
    t.locomotive->currentPower = 0.0f;
    t.locomotive->targetVelocity = glm::vec3(0.0f);
    t.rb->SetPosition({0.0f, 0.0f, 1000.7f});
    Frame(kStep);
    EXPECT_EQ(panel->timeText->text, "21:05");
    // Whole metres are cut off, not rounded: 1000.7 reads 1000m, where rounding would give 1001m.
    EXPECT_EQ(panel->distanceText->text, "1000m");
}

// With equal bounds the ratio would divide by zero. Both ratios must return 0, which puts the fuel
// needle at its minimum angle.
TEST_F(CabinTest, AnEmptyRangeShowsZero) {
    t.tank->fuelMin = t.tank->fuelMax = 40.0f;
    t.locomotive->minSpeed = t.locomotive->maxSpeed = 10.0f;
    Frame(kStep);
    EXPECT_FLOAT_EQ(t.tank->FuelRatio(), 0.0f);
    EXPECT_FLOAT_EQ(t.locomotive->GetNormalizedCurrentSpeed(), 0.0f);
    EXPECT_NEAR(Angle(fuelNeedle), -120.0f, 0.01f);
}

TEST_F(CabinTest, SteamStartsAboveTheThresholdAndGrowsWithSpeedUncapped) {
    auto [steam, control] = MakeSteam();
    control->minSpeedForParticles = 1.0f;
    control->speedForMaxParticles = 5.0f;
    control->particlesEmissionAtMinSpeed = 10.0f;
    control->particlesEmissionAtMaxSpeed = 50.0f;
    Frame(kStep);
    EXPECT_FALSE(steam->isPlaying());

    t.locomotive->SetControl(true);
    engine::ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    Run(3.0f); // 10 m/s, twice the speed for the top rate
    EXPECT_TRUE(steam->isPlaying());
    // The rate runs in a straight line through both settings and on beyond them: (10 - 1) / 4 =
    // 2.25 of the 40 between them, plus 10, gives 100. A cap would stop it at 50.
    EXPECT_NEAR(steam->emission.rateOverTime, 10.0f + (10.0f - 1.0f) / 4.0f * 40.0f, 1.0f);

    t.locomotive->SetControl(false);
    // Time for the train to slow to below the threshold, where the plume has to stop again.
    Run(3.0f);
    EXPECT_FALSE(steam->isPlaying());
}

TEST_F(CabinTest, SteamWithZeroSpeedSettingsHasARateOfZeroNotNaN) {
    auto [steam, control] = MakeSteam(); // every speed and rate setting at 0
    t.locomotive->SetControl(true);
    engine::ScriptedInput::SetTouchAxis("Vertical", 1.0f);
    Run(1.0f);
    // With a threshold of 0, any forward speed starts the plume, even though its rate stays 0.
    EXPECT_TRUE(steam->isPlaying());
    EXPECT_EQ(steam->emission.rateOverTime, 0.0f);

    // Equal speeds with a rate set: the low end, whatever the speed.
    control->minSpeedForParticles = control->speedForMaxParticles = 1.0f;
    control->particlesEmissionAtMinSpeed = 10.0f;
    control->particlesEmissionAtMaxSpeed = 50.0f;
    Frame(kStep);
    // Equal speeds leave no range to interpolate over, so the train's actual speed must not affect
    // the rate.
    EXPECT_EQ(steam->emission.rateOverTime, 10.0f);
}

TEST_F(CabinTest, TheTeleporterQueuesMovementOnlyWhileTheLocomotiveIsDriven) {
    auto* teleporter = Make("Teleporter")->AddComponent<game::TrainAndPlayerTeleporter>();
    Frame(kStep);
    teleporter->Teleport(30.0f);
    // A request made while nobody drives is dropped, not kept for later: the queue reads 30 after
    // the second call, not 60.
    EXPECT_FLOAT_EQ(t.locomotive->QueuedArtificialMovement(), 0.0f);
    t.locomotive->SetControl(true);
    teleporter->Teleport(30.0f);
    EXPECT_FLOAT_EQ(t.locomotive->QueuedArtificialMovement(), 30.0f);
}

TEST_F(CabinTest, AWalkingPlayerOnTheTrainTakesItsVelocityUntilLeavingItsVolume) {
    {
        engine::BuildScope scope;
        auto* volumeObject = Make("Train Volume", t.root->transform());
        volumeObject->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
        auto* volume = volumeObject->AddComponent<engine::BoxCollider>();
        // Centred two units up, the volume covers heights 0.5 to 3.5 and 1.7 to either side, so
        // the player placed at height 0.85 starts inside it.
        volume->SetSize({3.4f, 3.0f, 12.4f});
        volume->SetIsTrigger(true);
        volumeObject->AddComponent<game::TrainTrigger>()->trainRb = t.rb;
    }
    SeatablePlayer p = MakeSeatablePlayer({0.0f, 0.85f, 2.0f});

    Frames(3, kStep);
    EXPECT_EQ(p.controller->externalRigidbody.Get(), t.rb);

    // Riding along: the player keeps its place on the deck while the train runs (moved by
    // queued movement: the throttle's touch axis would walk the player too).
    t.locomotive->artificialMovementSpeed = 8.0f;
    // At 8 units a second, two seconds use up about 16 of the 20, so the train is still moving
    // when its velocity is read.
    t.locomotive->AddArtificialMovement(20.0f);
    Run(2.0f);
    // Guards the check that follows: with the train at rest, the player would keep its place
    // without being carried.
    ASSERT_GT(t.rb->velocity().z, 7.0f);
    float offset = p.root->transform()->position().z - t.rb->position().z;
    // The player started 2 units ahead of the train's origin, and half a unit of drift is allowed.
    EXPECT_NEAR(offset, 2.0f, 0.5f);

    // Ten units to the side is well outside the volume. Keeping the train's z means that the
    // sideways move alone takes the player out.
    p.root->GetComponent<engine::Rigidbody>()->SetPosition({10.0f, 0.5f, t.rb->position().z});
    Frames(3, kStep);
    EXPECT_EQ(p.controller->externalRigidbody.Get(), nullptr);
}

} // namespace
} // namespace train_tests

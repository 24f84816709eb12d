/*
 * Follows a press from its input edge to the execution of an Interactive. The possibility provider
 * says what is pointed at and whether it may be used, the mediator holds that object as its
 * current target, and the handler for its interaction style decides when it runs. A table of key
 * scripts covers the timing of each style; the tests after it cover what can change the route: a
 * required item, the per-frame cache, the master switch, losing the aim, a destroyed target, an
 * unknown style and competing input sources. Results are read from the fixture's executions counts
 * and lastData.
 */
#include "game/interaction/InteractionInputButton.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/TouchControls.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace game;

namespace {

using interaction_test::InteractionTest;

// One step of a script: what happens to the E key before `frames` frames of 1/60 s run.
struct ScriptStep {
    // Press leaves the key down for the frames that follow, until a Release step. Wait touches
    // nothing, so its frames run with the key in whatever state the last step left it.
    enum Kind { Press, Release, Tap, Wait } kind;
    int frames;
};

// The table fills this by position, so the order of the fields matters. The last two may be left
// out, in which case the NaN default switches the value check off.
struct TimingCase {
    const char* name;
    std::function<void(Interactive&)> configure;
    std::vector<ScriptStep> script;
    int executions;
    // The multiple-clicks value afterwards, within `tolerance`; NaN when not checked.
    float clicksValue = std::numeric_limits<float>::quiet_NaN();
    float tolerance = 1e-4f;
};

// Sets the type and then applies more, if there is one, for the settings of that style. Both are
// captured by value because the returned function is called long after this one has ended.
std::function<void(Interactive&)> Style(InteractionType type, std::function<void(Interactive&)> more = {}) {
    return [type, more](Interactive& i) {
        i.interactionType = type;
        if (more) more(i);
    };
}

// required is the value at which the interaction runs, gain is what a press adds, and drain is
// what is lost per second between presses. The first press only arms and adds nothing, so
// Clicks(3, 1.5, 0) needs three presses.
std::function<void(Interactive&)> Clicks(float required, float gain, float drain) {
    return Style(InteractionType::MultipleFastClicks, [=](Interactive& i) {
        i.multipleFastClicksSettings = {required, gain, drain};
    });
}

std::function<void(Interactive&)> HoldFor(float seconds) {
    return Style(InteractionType::HoldBeforeInteract,
                 [=](Interactive& i) { i.holdBeforeInteractSettings.holdTime = seconds; });
}

class StyleTimingTest : public InteractionTest, public ::testing::WithParamInterface<TimingCase> {};

// Builds the rig anew for each case, plays the script against a single box and compares the totals
// only at the end.
TEST_P(StyleTimingTest, ExecutesAsTheStyleSays) {
    const TimingCase& c = GetParam();
    engine::Log::Clear();
    BuildRig();
    MakeBox("Box", {0, 1, 2}, c.configure);
    for (const ScriptStep& s : c.script) {
        switch (s.kind) {
        case ScriptStep::Press:
            Press();
            break;
        case ScriptStep::Release:
            Release();
            break;
        case ScriptStep::Tap:
            Tap();
            break;
        case ScriptStep::Wait:
            break;
        }
        Frames(s.frames);
    }
    EXPECT_EQ(executions["Box"], c.executions);
    // NaN cannot be detected with ==, since it is unequal even to itself, so isnan is needed here.
    if (!std::isnan(c.clicksValue)) {
        EXPECT_NEAR(multipleClicks->GetClicksValue(), c.clicksValue, c.tolerance);
    }
    // No style ever divides by a zero setting.
    EXPECT_TRUE(std::isfinite(multipleClicks->GetCurrentProgress()));
    EXPECT_TRUE(std::isfinite(holdBefore->GetCurrentProgress()));
}

const float kFrame = 1.0f / 60.0f;

INSTANTIATE_TEST_SUITE_P(
    Styles, StyleTimingTest,
    ::testing::Values(
        TimingCase{"SingleClickHeldForTwoSecondsRunsOnce",
                   Style(InteractionType::SingleClick),
                   {{ScriptStep::Press, 120}, {ScriptStep::Release, 5}},
                   1},
        TimingCase{"SingleClickPressedTwiceRunsTwice",
                   Style(InteractionType::SingleClick),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}},
                   2},
        TimingCase{"HoldBeforeReleasedEarlyDoesNothing",
                   HoldFor(1.0f),
                   {{ScriptStep::Press, 30}, {ScriptStep::Release, 5}},
                   0},
        TimingCase{"HoldBeforeHeldLongRunsExactlyOnce",
                   HoldFor(1.0f),
                   {{ScriptStep::Press, 150}, {ScriptStep::Release, 5}},
                   1},
        // 0.5 s and then 0.75 s: together past the hold time, but each hold starts from 0.
        TimingCase{"HoldBeforeStartsEachHoldFromZero",
                   HoldFor(1.0f),
                   {{ScriptStep::Press, 30},
                    {ScriptStep::Release, 5},
                    {ScriptStep::Press, 45},
                    {ScriptStep::Release, 5}},
                   0},
        TimingCase{"HoldBeforeWithZeroTimeRunsAtOnceWithoutDividing",
                   HoldFor(0.0f),
                   {{ScriptStep::Press, 10}, {ScriptStep::Release, 5}},
                   1},
        // Arm, 1.5, 3.0 (runs); the next press starts again from 0 and adds 1.5.
        TimingCase{"MultipleClicksRunAtTheThirdValuedPress",
                   Clicks(3.0f, 1.5f, 0.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}},
                   1,
                   3.0f},
        TimingCase{"MultipleClicksStartAgainAfterRunning",
                   Clicks(3.0f, 1.5f, 0.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}},
                   1,
                   1.5f},
        TimingCase{"MultipleClicksHoldingAddsNothing",
                   Clicks(3.0f, 1.5f, 0.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Press, 60}, {ScriptStep::Release, 3}},
                   0,
                   1.5f},
        // 1.5 drains at 1 per second: about 0.5 after a second, so two more presses are needed.
        TimingCase{"MultipleClicksDrainBetweenPresses",
                   Clicks(3.0f, 1.5f, 1.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 60}},
                   0,
                   1.5f - 60 * kFrame,
                   2 * kFrame},
        TimingCase{
            "MultipleClicksSlowPressesNeverRun",
            Clicks(3.0f, 1.5f, 1.0f),
            {{ScriptStep::Tap, 60}, {ScriptStep::Tap, 60}, {ScriptStep::Tap, 60}, {ScriptStep::Tap, 60}},
            0},
        // The drain is not clamped: the step that crosses zero leaves the value below it.
        TimingCase{"MultipleClicksDrainPassesBelowZero",
                   Clicks(3.0f, 1.5f, 7.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 60}},
                   0,
                   1.5f - 13 * 7.0f * kFrame, // the 13th step of 7/60 crosses zero; no 14th
                   0.01f},
        TimingCase{"MultipleClicksWithZeroRequiredNeverDivide",
                   Clicks(0.0f, 1.0f, 0.0f),
                   {{ScriptStep::Tap, 3}, {ScriptStep::Tap, 3}},
                   1},
        // Hold-to runs in every held frame, moved or not.
        TimingCase{"HoldToRunsEveryHeldFrame",
                   Style(InteractionType::HoldToInteract),
                   {{ScriptStep::Press, 20}, {ScriptStep::Release, 5}},
                   20}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(InteractionTest, HoldToPassesTheScaledPointerMovementOfTheFrame) {
    BuildRig();
    MakeBox("Lever", {0, 1, 2}, Style(InteractionType::HoldToInteract, [](Interactive& i) {
                i.holdToInteractSettings.mouseDeltaMultiplier = 2.0f;
            }));
    Press();
    Frame();
    // Movement is fed in after the first held frame, so it belongs to the second frame alone. The
    // different signs and screen dimensions would expose swapped axes.
    engine::ScriptedInput::MoveMouse(96.0f, -54.0f);
    Frame();
    // Mouse axes are pixels times the axis scale; MouseData divides by the screen size.
    const float x = 96.0f * engine::Input::kMouseAxisScale / engine::Screen::width() * 2.0f;
    const float y = -54.0f * engine::Input::kMouseAxisScale / engine::Screen::height() * 2.0f;
    EXPECT_NEAR(lastData.MouseDelta.x, x, 1e-7f);
    EXPECT_NEAR(lastData.MouseDelta.y, y, 1e-7f);
    EXPECT_EQ(lastData.MouseDelta.z, 0.0f);
    Frame(); // no movement: still runs, with zero
    // One run for each held frame: the one after the press, the one with movement and the one
    // without.
    EXPECT_EQ(executions["Lever"], 3);
    EXPECT_EQ(lastData.MouseDelta, glm::vec3(0.0f));
}

TEST_F(InteractionTest, TheRequiredItemGateLooksAtTheHeldItemsTags) {
    struct Case {
        const char* name;
        bool holdSomething;
        bool rightTag;
        bool usable;
    };
    // The cases share one test body, so the fixture is not set up again between them. The loop is
    // reset, the counts are cleared and the rig is rebuilt by hand, or an earlier door and its
    // executions would leak into the next case.
    for (const Case& c : {Case{"empty hand", false, false, false}, Case{"wrong tag", true, false, false},
                          Case{"right tag", true, true, true}}) {
        SCOPED_TRACE(c.name);
        engine::FrameLoop::Reset();
        executions.clear();
        BuildRig();
        auto* key = Tag("Key");
        auto* rope = Tag("Rope");
        auto* door = MakeBox("Door", {0, 1, 2}, [&](Interactive& i) { i.SetRequiredType(key, true); });
        // The right tag comes second, behind rope, so a gate that looked only at the first tag
        // would fail the last case. Holding rope twice keeps the number of tags equal in the wrong
        // case.
        if (c.holdSomething) Hold({rope, c.rightTag ? key : rope});
        Frame();
        Interactive* pointed = nullptr;
        EXPECT_EQ(provider->CanInteract(pointed), c.usable);
        // Pointed at either way; hovered with the answer as its flag.
        EXPECT_EQ(pointed, door);
        EXPECT_EQ(provider->HoveredInteractive(), door);
        EXPECT_EQ(door->GetIsHoveredOver(), c.usable);
        Tap();
        Frames(3);
        EXPECT_EQ(executions["Door"], c.usable ? 1 : 0);
        if (c.usable) {
            ASSERT_TRUE(lastData.InteractionItem);
            EXPECT_TRUE(lastData.InteractionItem->InteractionItemTypes().back() == key);
        }
    }
}

// The cache covers only the answer. Disabling the box in the middle of a frame therefore shows in
// neither the answer nor the hover flag until the next frame.
TEST_F(InteractionTest, TheAnswerIsComputedOncePerFrameButEveryQuestionRefreshesTheHover) {
    BuildRig();
    auto* box = MakeBox("Box", {0, 1, 2});
    int hoverEvents = 0;
    box->OnIsHoveredUpdatedEvent.AddListener([&] { ++hoverEvents; });
    Frame();
    Interactive* pointed = nullptr;
    ASSERT_TRUE(provider->CanInteract(pointed));
    box->Disable(view);                          // after the first question of the frame
    EXPECT_TRUE(provider->CanInteract(pointed)); // the cached answer
    EXPECT_TRUE(box->GetIsHoveredOver());
    // One event for each of the two questions, although the second found the flag already true.
    // Listeners cannot take the event to mean that the value has changed.
    EXPECT_EQ(hoverEvents, 2);
    Frame(); // the provider's own step clears the cache
    EXPECT_FALSE(provider->CanInteract(pointed));
    EXPECT_EQ(pointed, box);
    EXPECT_FALSE(box->GetIsHoveredOver());
}

TEST_F(InteractionTest, TheMasterSwitchOffClearsTheHoverOnce) {
    BuildRig();
    auto* box = MakeBox("Box", {0, 1, 2});
    Frame();
    Interactive* pointed = nullptr;
    ASSERT_TRUE(provider->CanInteract(pointed));
    int hoverEvents = 0;
    // Added after the first question, so the event from the box becoming hovered is not counted.
    // The single event is the clearing; the repeated question finds nothing hovered and raises
    // none.
    box->OnIsHoveredUpdatedEvent.AddListener([&] { ++hoverEvents; });
    masterSwitch->Disable(view);
    Frame();
    EXPECT_FALSE(provider->CanInteract(pointed));
    EXPECT_EQ(pointed, nullptr);
    EXPECT_EQ(provider->HoveredInteractive(), nullptr);
    EXPECT_FALSE(box->GetIsHoveredOver());
    EXPECT_EQ(hoverEvents, 1);
    provider->CanInteract(pointed);
    EXPECT_EQ(hoverEvents, 1);
}

TEST_F(InteractionTest, PressingAtNothingStartsNothing) {
    BuildRig();
    MakeBox("Far", {0, 1, 10}); // beyond the 3 m reach
    Press();
    Frames(3);
    EXPECT_EQ(mediator->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(mediator->IsInteractionGoing());
    Release();
    Frames(3);
    EXPECT_EQ(executions["Far"], 0);
}

// Without the flag, 10 frames on the box and 60 off it make about 1.17 s of hold, past the 1 s
// needed, so Kept runs. With the flag, a single frame of looking away drops the target. Looking
// back with the key still down does not pick it up again, because a new interaction needs a new
// press.
TEST_F(InteractionTest, AnAlwaysPointedTargetStopsWhenTheViewLeavesIt) {
    BuildRig();
    MakeBox("Kept", {0, 1, 2}, HoldFor(1.0f));
    auto* strict = MakeBox("Strict", {2, 1, 2}, HoldFor(1.0f));
    strict->shouldAlwaysPointedToInteract = true;

    // Without the flag the hold goes on while looking away.
    Press();
    Frames(10);
    LookAt({0, 1, -5});
    Frames(60);
    Release();
    Frames(2);
    EXPECT_EQ(executions["Kept"], 1);

    LookAt(strict->transform()->position());
    Frame();
    Press();
    Frames(10);
    ASSERT_EQ(mediator->GetCurrentTarget(), strict);
    LookAt({0, 1, -5});
    Frame();
    EXPECT_EQ(mediator->GetCurrentTarget(), nullptr);
    LookAt(strict->transform()->position());
    Frames(60); // still held, but the interaction has ended
    EXPECT_EQ(executions["Strict"], 0);
}

TEST_F(InteractionTest, ATargetDestroyedMidHoldEndsWithoutAStopCall) {
    BuildRig();
    auto* box = MakeBox("Box", {0, 1, 2}, HoldFor(1.0f));
    Press();
    Frames(30);
    engine::Object::Destroy(box->gameObject());
    Frame(); // removed at the end of this frame
    // Read after the frame that removes the box, since the hold may still advance in that frame.
    // From here on box points to a destroyed object and must not be used.
    const float held = holdBefore->GetHoldingTimePassed();
    Frame();
    EXPECT_EQ(mediator->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(mediator->IsInteractionGoing());
    // The handler was never told: its elapsed time stays where the hold left it.
    EXPECT_FLOAT_EQ(holdBefore->GetHoldingTimePassed(), held);
    // About half a second of hold is still stored, yet progress reads 0: it depends on there being
    // a current target and not on the elapsed time alone.
    EXPECT_EQ(holdBefore->GetCurrentProgress(), 0.0f); // no current target any more
}

// The key stays down for 30 frames but the error is logged once, because the target is dropped
// straight away and later frames have nothing to look up. The direct call to GetHandlerForTarget
// throws, while the press through the mediator ends in a log entry and no exception leaves the
// frame loop.
TEST_F(InteractionTest, AnUnknownStyleIsReportedOnceAndTheTargetDropped) {
    BuildRig();
    auto* box = MakeBox("Odd", {0, 1, 2});
    box->SetInteractionType(7);
    Press();
    Frames(30);
    EXPECT_EQ(ErrorsContaining("interactionType"), 1);
    EXPECT_EQ(mediator->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(mediator->IsInteractionGoing());
    EXPECT_EQ(executions["Odd"], 0);
    EXPECT_THROW(InteractionsHandleMediator::GetHandlerForTarget(*box), std::out_of_range);
}

// The three sources share one active state, and events mark its edges only. A second source
// pressed while the input is active raises no start, but a release by either ends it, whichever
// source began it.
TEST_F(InteractionTest, InputEdgesComeFromTheKeyTheTouchButtonOrTheScreenButton) {
    BuildRig();
    int started = 0, stopped = 0;
    input->OnInputStartedEvent.AddListener([&] { ++started; });
    input->OnInputStoppedEvent.AddListener([&] { ++stopped; });
    Frame();

    input->StartInput(); // the on-screen button holds the input
    Press();             // the key pressed meanwhile does nothing...
    Frames(2);
    EXPECT_EQ(started, 1);
    Release(); // ...but its release stops the input
    Frame();
    EXPECT_EQ(stopped, 1);

    engine::ScriptedInput::PressTouch("Interact");
    Frame();
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(input->IsInputActive());
    engine::ScriptedInput::ReleaseTouch("Interact");
    Frame();
    EXPECT_EQ(stopped, 2);

    // The screen button held, then hidden and shown again: one stop, and it stays stopped.
    auto* buttonObject = Make("Interact Button");
    auto* button = buttonObject->AddComponent<InteractionInputButton>();
    button->interactionInput = input;
    engine::PointerEventData finger;
    finger.pointerId = 0;
    // Unlike the key and the touch control, which are read during a frame, the pointer event
    // starts the input at once; the count is checked with no frame between.
    button->OnPointerDown(finger);
    EXPECT_EQ(started, 3);
    // Hiding the button stands in for the pointer release, which does not arrive in this test.
    // Without a stop here the input would stay active with nothing left to end it, and showing the
    // button again must not resume the press.
    buttonObject->SetActive(false);
    EXPECT_EQ(stopped, 3);
    buttonObject->SetActive(true);
    EXPECT_EQ(stopped, 3);
    EXPECT_FALSE(input->IsInputActive());
}

} // namespace

/*
 * Feeds finger and mouse events to on-screen buttons, a joystick and a look pad, and checks what
 * TouchControls then reports. The widgets sit on one canvas in touch mode. Their values are
 * written in one frame's UI pass and read from the next frame on, hence the Frames(2) between an
 * event and its check. Finger ids tell the pointers apart, so a lift uses the id of its press.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/input/TouchControls.h"
#include "engine/platform/Overlay.h"
#include "engine/ui/EventSystem.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

class TouchWidgetTest : public UiFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        // Has to follow the base SetUp, which turns touch mode off.
        TouchWidget::SetTouchMode(true);
        canvas = MakeCanvas();
    }

    template <class W> W* MakeWidget(const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0}) {
        // The widget joins the image on one object, since the image is the raycast target the
        // pointer hits.
        return MakeImage(name, canvas->transform(), size, position)->gameObject()->template AddComponent<W>();
    }
};

TEST_F(TouchWidgetTest, ButtonHiddenAndShownWithinAFrameKeepsItsHeldState) {
    auto* jump = MakeWidget<TouchButton>("Jump", {120, 120});
    jump->buttonName = "Jump";
    EventSystem::FingerDown(0, {960, 540});
    Frames(2); // written at the first frame's UI pass, read from the next
    EXPECT_TRUE(TouchControls::GetButton("Jump"));
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump"));

    // No frame runs between the two calls, so the press has to carry on unbroken: no up edge and
    // no second down edge in the next three frames.
    jump->gameObject()->SetActive(false);
    jump->gameObject()->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_TRUE(TouchControls::GetButton("Jump")) << "frame " << i;
        EXPECT_FALSE(TouchControls::GetButtonUp("Jump")) << "frame " << i;
        EXPECT_FALSE(TouchControls::GetButtonDown("Jump")) << "frame " << i;
    }

    // Hidden over a frame boundary: released, though the finger stays down.
    jump->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Jump"));
    EXPECT_TRUE(TouchControls::GetButtonUp("Jump"));
    jump->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Jump")) << "shown again under a finger: it must be pressed anew";
    EventSystem::FingerUp(0, {960, 540});
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Jump"));
}

TEST_F(TouchWidgetTest, WhatTakesTheScreenLetsGoOfHeldButtonsUntilTheyArePressedAnew) {
    auto* run = MakeWidget<TouchButton>("Run", {120, 120});
    run->buttonName = "Sprint";
    EventSystem::FingerDown(0, {960, 540});
    Frames(2);
    ASSERT_TRUE(TouchControls::GetButton("Sprint"));

    // An advertisement covers the screen; the finger's lift goes to it.
    Overlay::SetInputCaptured(true);
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Sprint"));
    EXPECT_FALSE(run->isHeld());
    // The lift arrives while input is still captured. Once the capture ends, the button must not
    // go back to held by itself.
    EventSystem::FingerUp(0, {960, 540});
    Overlay::SetInputCaptured(false);
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Sprint"));

    EventSystem::FingerDown(1, {960, 540});
    Frames(2);
    EXPECT_TRUE(TouchControls::GetButton("Sprint")) << "a new press after the screen is back";
    EventSystem::FingerUp(1, {960, 540});
}

TEST_F(TouchWidgetTest, ButtonStaysHeldWhileAnyPointerHoldsItAndTheMouseIsAFinger) {
    auto* grab = MakeWidget<TouchButton>("Grab", {120, 120});
    grab->buttonName = "Grab";
    Input::SetMousePosition({960, 540});
    Input::SetMouseButtonHeld(0, true);
    // Both points lie in the button, which spans x 900 to 1020 and y 480 to 600, so it has two
    // holders and lets go only with the last.
    EventSystem::FingerDown(1, {970, 550});
    Frames(2);
    EXPECT_TRUE(TouchControls::GetButton("Grab"));
    Input::SetMouseButtonHeld(0, false);
    Frames(2);
    EXPECT_TRUE(TouchControls::GetButton("Grab")) << "the finger still holds it";
    EventSystem::FingerUp(1, {970, 550});
    Frames(2);
    EXPECT_FALSE(TouchControls::GetButton("Grab"));
    EXPECT_FALSE(grab->isHeld());
}

TEST_F(TouchWidgetTest, OutsideTouchModeWidgetsAreNotThereForThePointer) {
    Button* behind = MakeButton("Behind", canvas->transform(), {300, 300});
    int clicks = 0;
    behind->onClick.AddListener([&] { ++clicks; });
    auto* drop = MakeWidget<TouchButton>("Drop", {120, 120});
    drop->buttonName = "Drop";

    EventSystem::FingerDown(0, {960, 540});
    Frames(2);
    EXPECT_TRUE(TouchControls::GetButton("Drop"));
    TouchWidget::SetTouchMode(false); // releases what the widgets hold
    Frame();
    EXPECT_FALSE(TouchControls::GetButton("Drop"));
    EventSystem::FingerUp(0, {960, 540});
    Frame();

    Click({960, 540});
    // Also shows that the finger's lift, after its button was hidden, did not click Behind; that
    // would make the count 2.
    EXPECT_EQ(clicks, 1) << "the hidden touch button lets the click through";
    EXPECT_FALSE(TouchControls::GetButton("Drop"));
}

TEST_F(TouchWidgetTest, JoystickWritesTheStickAsAxisLevels) {
    auto* stick = MakeWidget<TouchJoystick>("Stick", {200, 200}, {-600, -200}); // centre at 360, 340
    RectTransform* knob =
        MakeRect("Knob", stick->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0});
    stick->knob = knob;
    EventSystem::FingerDown(2, {410, 340}); // half the radius to the right
    Frames(2);
    // The radius is 200 / 2 = 100, so 50 pixels to the right read as 0.5, and the knob moves by
    // the same 50.
    EXPECT_NEAR(TouchControls::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(TouchControls::GetAxis("Vertical"), 0.0f, 1e-4f);
    EXPECT_NEAR(knob->anchoredPosition().x, 50, 1e-3f);

    // 400 above the centre is 4 radii, clamped to 1. The point is off the widget, but the stick
    // goes on following the finger that pressed it.
    EventSystem::FingerMove(2, {360, 740}); // far above: clamped to the unit circle
    Frames(2);
    EXPECT_NEAR(TouchControls::GetAxis("Horizontal"), 0.0f, 1e-4f);
    EXPECT_NEAR(TouchControls::GetAxis("Vertical"), 1.0f, 1e-4f);

    EventSystem::FingerUp(2, {360, 740});
    Frames(2);
    EXPECT_EQ(TouchControls::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(TouchWidgetTest, LookPadAddsOneFrameOfMovementLikeTheMouse) {
    auto* pad = MakeWidget<TouchLookPad>("Look", {800, 800}, {400, 0});
    pad->sensitivity = 2.0f;
    EventSystem::FingerDown(4, {1400, 500});
    EventSystem::FingerMove(4, {1430, 490});
    EventSystem::FingerMove(4, {1440, 490});
    Frame();
    Frame(); // the deltas written at the previous frame's pass read now
    // The moves within one frame add up: 30 + 10 = 40 across and -10 + 0 = -10 up, each times the
    // mouse scale and the sensitivity of 2.
    EXPECT_NEAR(TouchControls::GetAxis("Mouse X"), 40 * Input::kMouseAxisScale * 2, 1e-4f);
    EXPECT_NEAR(TouchControls::GetAxis("Mouse Y"), -10 * Input::kMouseAxisScale * 2, 1e-4f);
    Frame();
    // The finger still rests on the pad but did not move, so the axis is back to 0: it carries
    // movement, not position.
    EXPECT_EQ(TouchControls::GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(pad->isPressed());
}

} // namespace

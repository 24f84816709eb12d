/*
 * Drives a slider with the range 0 to 10 through its setters and with the mouse, and records the
 * values it reports. The fixture puts the slider at known pixels and attaches the listener, so
 * tests can compare the whole list of notifications in order. Setters take effect at once, while
 * pointer input needs a Frame after each change.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

class SliderTest : public UiFixture {
protected:
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    std::vector<float> notified;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // 200 x 20 at the screen centre: x from 860 to 1060.
        Image* track = MakeImage("Slider", canvas->transform(), {200, 20});
        slider = track->gameObject()->AddComponent<Slider>();
        slider->SetMaxValue(10);
        // Attached after SetMaxValue, so no change made during set-up can enter the list.
        slider->onValueChanged.AddListener([this](float v) { notified.push_back(v); });
    }
};

TEST_F(SliderTest, SetValueNotifiesChangesOnlyAndWithoutNotifyNever) {
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_TRUE(notified.empty());

    slider->SetValue(3); // unchanged
    EXPECT_TRUE(notified.empty());
    slider->SetValue(7);
    slider->SetValue(25); // clamped to the maximum
    EXPECT_EQ(notified, (std::vector<float>{7, 10}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    slider->SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEven) {
    slider->SetWholeNumbers(true);
    // 2.5 goes down to 2 while 3.5 goes up to 4. -1 and 11.7 end at the limits, 0 and 10.
    const std::pair<float, float> cases[] = {{2.4f, 2}, {2.5f, 2}, {3.5f, 4},
                                             {2.6f, 3}, {-1, 0},   {11.7f, 10}};
    for (auto [input, stored] : cases) {
        slider->SetValueWithoutNotify(input);
        EXPECT_FLOAT_EQ(slider->value(), stored) << input;
    }
}

TEST_F(SliderTest, ChangingRangeOrRoundingReclampsAndNotifies) {
    slider->SetValueWithoutNotify(8.6f);
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(5);
    slider->SetMinValue(5); // an empty range
    // 8.6 rounds to 9, then the maximum pulls it down to 5. The new minimum leaves 5 as it is, so
    // there is no third entry. The empty range has to read as 0, since (5 - 5) / (5 - 5) is not a
    // number.
    EXPECT_EQ(notified, (std::vector<float>{9, 5}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveTheFill) {
    RectTransform* fill = MakeRect("Fill", slider->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    slider->fillRect = fill;

    Input::SetMousePosition({910, 540}); // a quarter along
    Input::SetMouseButtonHeld(0, true);
    Frame();
    // (910 - 860) / 200 = 0.25, which is 2.5 on the range 0 to 10. The fill's right edge follows
    // through its anchor: 860 + 0.25 * 200 = 910.
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(fill->GetScreenRect().xMax(), 910, 1e-3f);

    Input::SetMousePosition({1500, 700}); // dragging past the end, off the slider
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Input::SetMouseButtonHeld(0, false);
    Frame();
    EXPECT_EQ(notified, (std::vector<float>{2.5f, 10}));

    slider->SetInteractable(false);
    // On an interactable slider this pixel would set 0.5.
    Click({870, 540});
    EXPECT_FLOAT_EQ(slider->value(), 10) << "a slider that is not interactable ignores the pointer";
}

} // namespace

/*
 * Checks how a handler's progress becomes OnProgressChanged reports and how a display turns those
 * reports into the fill of an image. The first test drives a handler by hand to pin down the
 * reporting threshold; the display tests then add the time-out that empties the fill once reports
 * stop coming. The last two run real presses through the rig, where progress comes from the hold
 * and the multiple-clicks handlers.
 */
#include "game/interaction/BaseInteranctionHandlerWithProgressVisualizer.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

using interaction_test::InteractionTest;

// A progress handler whose progress the test sets.
class SetProgress : public BaseInteractionHandlerWithProgress {
public:
    float progress = 0.0f;
    float GetCurrentProgress() const override { return progress; }
};

// The comparison is with the last reported value, which starts at 0, not with the previous one.
// 0.000018 is only 0.000006 past the reported 0.000012 and is skipped; 0.000025 is 0.000013 past
// it and is reported. 0.499995 is too close to 0.5, while the drop to 0 is large enough.
TEST_F(InteractionTest, ProgressIsReportedOnlyPastTheThresholdFromTheLastReport) {
    auto* handler = Make("Handler")->AddComponent<SetProgress>();
    std::vector<float> reported;
    handler->OnProgressChanged.AddListener([&](float p) { reported.push_back(p); });
    // Small moves add up until they pass 1e-5 from the last reported value.
    for (float p : {0.000006f, 0.000012f, 0.000018f, 0.000025f, 0.5f, 0.5f, 0.499995f, 0.0f}) {
        handler->progress = p;
        handler->OnProgressUpdated();
    }
    EXPECT_EQ(reported, (std::vector<float>{0.000012f, 0.000025f, 0.5f, 0.0f}));
}

class ProgressDisplayTest : public InteractionTest {
protected:
    // Keeps the image in fill for the tests to read. The display must run one frame before a
    // report can reach it, since that is when it subscribes.
    BaseInteranctionHandlerWithProgressVisualizer* MakeDisplay(BaseInteractionHandlerWithProgress* handler,
                                                               float timeout) {
        auto* go = Make("Progress Fill");
        fill = go->AddComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        fill->SetFillAmount(0.0f);
        engine::BuildScope scope;
        auto* display = go->AddComponent<BaseInteranctionHandlerWithProgressVisualizer>();
        display->multipleClicksInteractionHandler = handler;
        display->progressFillIndicator = fill;
        display->timeBeforeStopVisualizing = timeout;
        return display;
    }
    engine::Image* fill = nullptr;
};

TEST_F(ProgressDisplayTest, TheFillFollowsReportsAndClearsAfterAQuietSpell) {
    auto* handler = Make("Handler")->AddComponent<SetProgress>();
    auto* display = MakeDisplay(handler, 0.25f);
    Frame(); // the display subscribes at its first frame
    handler->progress = 0.4f;
    handler->OnProgressUpdated();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_TRUE(display->IsVisualizing());
    Frames(15, 1.0f / 60.0f); // exactly the time-out: not yet (strictly greater)
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    handler->progress = 0.6f; // a new report starts the quiet spell again
    handler->OnProgressUpdated();
    Frames(15, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    // The 16th quiet frame brings the time to 16/60, about 0.267 s, the first step beyond the 0.25
    // s time-out.
    Frame(1.0f / 60.0f);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_FALSE(display->IsVisualizing());
}

// With a hold time of 0.5 s, 15 frames are 0.25 s and give half a fill. At 35 frames the hold has
// been complete for about 5, too few to time out, so the fill is still whole. After 20 more the
// quiet spell is about 25 frames, or 0.42 s, and the fill is cleared with the key still down.
TEST_F(ProgressDisplayTest, AHoldBeforeFillGrowsThenClearsWhileTheInputIsStillHeld) {
    BuildRig();
    MakeBox("Box", {0, 1, 2}, [](Interactive& i) {
        i.interactionType = InteractionType::HoldBeforeInteract;
        i.holdBeforeInteractSettings.holdTime = 0.5f;
    });
    MakeDisplay(holdBefore, 0.25f);
    Press();
    Frames(15);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
    Frames(20); // the interaction has run; progress no longer changes
    EXPECT_EQ(executions["Box"], 1);
    EXPECT_NEAR(fill->fillAmount(), 1.0f, 0.05f);
    Frames(20); // held on, quiet for longer than the time-out
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(executions["Box"], 1);
}

TEST_F(ProgressDisplayTest, MultipleClicksStopReportingOnceTheyHaveRun) {
    BuildRig();
    MakeBox("Box", {0, 1, 2}, [](Interactive& i) {
        i.interactionType = InteractionType::MultipleFastClicks;
        i.multipleFastClicksSettings = {2.0f, 1.5f, 1.0f};
    });
    std::vector<float> reported;
    multipleClicks->OnProgressChanged.AddListener([&](float p) { reported.push_back(p); });
    for (int i = 0; i < 3; ++i) {
        Tap();
        Frames(2);
    }
    ASSERT_EQ(executions["Box"], 1);
    // Reports came only from the drain between presses; after the run nothing more.
    ASSERT_FALSE(reported.empty());
    const std::size_t atRun = reported.size();
    Frames(60);
    EXPECT_EQ(reported.size(), atRun);
    // The first press only arms, the second brings the value to 1.5 of the required 2, and the
    // third runs the interaction. The drain therefore reports at most about 0.75, and a full 1 is
    // not among the reports.
    EXPECT_LT(reported.back(), 1.0f);
}

} // namespace

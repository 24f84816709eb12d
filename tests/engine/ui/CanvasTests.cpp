#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;
using testing_support::UiFixture;

namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, ScaleFollowsTheReferenceResolutionBlendingWidthAndHeight) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f},
        {1280, 720, 0.5f, 2.0f / 3.0f},
        {3840, 1080, 0.5f, std::sqrt(2.0f)}, // twice as wide: half a doubling
        {3840, 1080, 0.0f, 2.0f},            // follow the width
        {3840, 1080, 1.0f, 1.0f},            // follow the height
        {960, 2160, 0.5f, 1.0f},             // half as wide, twice as high
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        scaler->matchWidthOrHeight = c.match;
        Screen::SetSize(c.w, c.h);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width, c.w / c.scale, 1e-2f);
        EXPECT_NEAR(r.height, c.h / c.scale, 1e-2f);
    }
}

TEST_F(CanvasTest, WidgetsSitInScreenPixelsAtANonReferenceResolution) {
    Screen::SetSize(1280, 720);
    Canvas* canvas = MakeCanvas();
    // 100 x 50 canvas units, 20 in from the top-right corner.
    RectTransform* badge =
        MakeRect("Badge", canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -20});
    Rect px = badge->GetScreenRect();
    float s = 2.0f / 3.0f;
    EXPECT_NEAR(px.xMax(), 1280 - 20 * s, 1e-2f);
    EXPECT_NEAR(px.yMax(), 720 - 20 * s, 1e-2f);
    EXPECT_NEAR(px.width, 100 * s, 1e-2f);
    EXPECT_NEAR(px.height, 50 * s, 1e-2f);

    // A marker placed by world position lands on that pixel whatever the scale.
    RectTransform* marker =
        MakeRect("Marker", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
    marker->transform()->SetPosition({300, 200, 0});
    EXPECT_NEAR(marker->GetScreenRect().center().x, 300, 1e-3f);
    EXPECT_NEAR(marker->GetScreenRect().center().y, 200, 1e-3f);

    // The window grows: the badge keeps to its corner at the next UI pass.
    Screen::SetSize(1920, 1080);
    Frame();
    px = badge->GetScreenRect();
    EXPECT_NEAR(px.xMax(), 1900, 1e-2f);
    EXPECT_NEAR(px.yMax(), 1060, 1e-2f);
}

TEST_F(CanvasTest, WithoutAScalerOneUnitIsOnePixel) {
    Screen::SetSize(1280, 720);
    Canvas* canvas = MakeCanvas("Plain", false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1280, 1e-3f);
}

} // namespace

// Widgets far from any canvas or group skip the search up their parents; a group or canvas
// added above later, removed again, or sharing an object with the other must still count.
TEST_F(CanvasTest, GroupsAndCanvasesAboveAWidgetCountFromTheirAddingToTheirRemoval) {
    GameObject* top = Make("Top");
    GameObject* mid = Make("Mid");
    mid->transform()->SetParent(top->transform(), false);
    GameObject* leaf = Make("Leaf");
    leaf->transform()->SetParent(mid->transform(), false);
    auto* text = leaf->AddComponent<engine::TextMeshPro>();
    EXPECT_EQ(text->canvas(), nullptr);
    EXPECT_FLOAT_EQ(engine::CanvasGroupState::Of(leaf).alpha, 1.0f);

    auto* group = top->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.25f;
    EXPECT_FLOAT_EQ(engine::CanvasGroupState::Of(leaf).alpha, 0.25f);
    auto* canvas = top->AddComponent<engine::Canvas>();
    EXPECT_EQ(text->canvas(), canvas);

    // The group goes; the canvas on the same object still counts, and then it goes too.
    engine::Object::Destroy(group);
    Frame();
    EXPECT_FLOAT_EQ(engine::CanvasGroupState::Of(leaf).alpha, 1.0f);
    EXPECT_EQ(text->canvas(), canvas);
    engine::Object::Destroy(canvas);
    Frame();
    EXPECT_EQ(text->canvas(), nullptr);

    // Moved under an object that has a group.
    GameObject* faded = Make("Faded");
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    mid->transform()->SetParent(faded->transform(), false);
    EXPECT_FLOAT_EQ(engine::CanvasGroupState::Of(leaf).alpha, 0.5f);
}

/*
 * Checks components that size, place or fade visual objects, and the helper that moves anchors
 * onto a rectangle's corners. The layout tests build rectangles of known size, configure a
 * component, trigger a recalculation directly or by resizing, and compare the resulting numbers
 * within a small tolerance. The radial tests turn child positions back into angles, so they check
 * placement without depending on the radius. The fade test advances time in small steps and reads
 * the sprite's alpha between calls.
 */
#include "game/toolkit/StaticFunctions.h"
#include "game/toolkit/GridLayoutCellXZExpander.h"
#include "game/toolkit/GridLayoutExpanderLiveEditorUpdate.h"
#include "game/toolkit/SpriteFadeController.h"
#include "game/toolkit/UIRadialLayout.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace game;
using engine::RectTransform;

namespace {

class UiBehaviourTest : public game_tests::GameFixture {
protected:
    engine::GameObject* MakeRect(const char* name, glm::vec2 size, engine::GameObject* parent = nullptr) {
        auto* go = Make(name, parent ? parent->transform() : nullptr);
        RectTransform::Of(go)->SetSizeDelta(size);
        return go;
    }
};

TEST_F(UiBehaviourTest, GridCellsFillTheRowKeepingTheirAspect) {
    struct Case {
        const char* name;
        glm::vec2 gridSize;
        int left, right, top, bottom;
        int rows;
        bool square;
        glm::vec2 expected;
    };
    // The widths follow from three cells with two gaps of 10: (650 - 20) / 3 = 210, and the 100:50
    // aspect then gives a height of 105. Inner margins come off first, so 670 - 10 - 10 gives the
    // same result. With two rows the height is (300 - 5 - 5 - 10) / 2 = 140, and a square cell
    // takes the smaller of 210 and 140.
    const Case cases[] = {
        {"fits already", {320, 200}, 0, 0, 0, 0, 0, false, {100, 50}},
        {"wider grid", {650, 200}, 0, 0, 0, 0, 0, false, {210, 105}},
        {"inner margins", {670, 200}, 10, 10, 0, 0, 0, false, {210, 105}},
        {"rows fill the height", {650, 300}, 0, 0, 5, 5, 2, false, {210, 140}},
        {"rows fill, kept square", {650, 300}, 0, 0, 5, 5, 2, true, {140, 140}},
    };
    for (auto& c : cases) {
        auto* go = MakeRect("Grid", c.gridSize);
        auto* grid = go->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->padding = {c.left, c.right, c.top, c.bottom};
        auto* expander = AddConfigured<GridLayoutCellXZExpander>(go, [&](GridLayoutCellXZExpander& e) {
            e.gridLayout = grid;
            // Cases with zero rows leave this off, so their height comes from the aspect and
            // rowsCount has no part in it.
            e.changeCellHeightToFitAllInside = c.rows > 0;
            e.rowsCount = c.rows;
            e.keepCellsSquare = c.square;
        });
        expander->RecalculateGridLayout();
        EXPECT_NEAR(grid->cellSize.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(grid->cellSize.y, c.expected.y, 1e-3f) << c.name;
    }
}

TEST_F(UiBehaviourTest, GridFollowsItsRectangleAndSkipsDegenerateSettings) {
    auto* go = MakeRect("Grid", {320, 200});
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    AddConfigured<GridLayoutCellXZExpander>(go, [&](GridLayoutCellXZExpander& e) { e.gridLayout = grid; });
    // No recalculation is called here: resizing the rectangle alone has to make the expander
    // update the grid.
    RectTransform::Of(go)->SetSizeDelta({650, 200});
    EXPECT_NEAR(grid->cellSize.x, 210.0f, 1e-3f);
    EXPECT_NEAR(grid->cellSize.y, 105.0f, 1e-3f);

    auto* relay = go->AddComponent<GridLayoutExpanderLiveEditorUpdate>();
    EXPECT_TRUE(relay->IsDestroyRequested()) << "an editing aid only";

    // A second expander on the same grid, with no cells per row. The width formula has nothing to
    // divide by, so the call must leave the grid's cell size at 210.
    auto* zero = go->AddComponent<GridLayoutCellXZExpander>();
    zero->gridLayout = grid;
    zero->amountPerRow = 0;
    zero->RecalculateGridLayout();
    EXPECT_NEAR(grid->cellSize.x, 210.0f, 1e-3f);
}

class RadialTest : public UiBehaviourTest {
protected:
    std::vector<float> Angles(engine::GameObject* group) {
        std::vector<float> out;
        for (auto* child : group->transform()->children()) {
            // Inactive children get no place in the layout, so their positions mean nothing here.
            if (!child->gameObject()->activeSelf()) continue;
            glm::vec3 p = child->localPosition();
            float a = std::atan2(p.y, p.x) * engine::Mathf::Rad2Deg;
            // atan2 gives angles from -180 to 180; Repeat moves them into the 0 to 360 range, so
            // -90 becomes 270. Rounding to hundredths removes float noise, which lets the test
            // compare whole vectors for equality.
            out.push_back(std::round(engine::Mathf::Repeat(a, 360.0f) * 100.0f) / 100.0f);
        }
        return out;
    }
};

TEST_F(RadialTest, ChildrenSpreadOverTheSpan) {
    struct Case {
        const char* name;
        int children;
        int inactiveIndex;
        float minAngle, maxAngle, startAngle;
        bool clockwise;
        std::vector<float> angles;
    };
    // The expected steps fit (max - min - 360 / n) / (n - 1) for n active children. From 30 to 330
    // with four children that is (300 - 90) / 3 = 70, and for a full circle with three it is (360
    // - 120) / 2 = 120. Clockwise subtracts the step, so 90 is followed by 0, then 270. A lone
    // child has no step and sits at startAngle, 20, without the minAngle of 15.
    const Case cases[] = {
        {"default angles", 4, -1, 0, 360, 0, false, {0, 90, 180, 270}},
        {"30 to 330", 4, -1, 30, 330, 0, false, {30, 100, 170, 240}},
        {"inactive child takes no place", 4, 1, 0, 360, 0, false, {0, 120, 240}},
        {"clockwise from 90", 4, -1, 0, 360, 90, true, {90, 0, 270, 180}},
        {"one child", 1, -1, 15, 360, 20, false, {20}},
    };
    for (auto& c : cases) {
        auto* group = MakeRect("Radial", {10, 10});
        for (int i = 0; i < c.children; ++i) {
            auto* child = MakeRect("Item", {20, 20}, group);
            if (i == c.inactiveIndex) child->SetActive(false);
        }
        auto* layout = AddConfigured<UIRadialLayout>(group, [&](UIRadialLayout& l) {
            l.radius = 100;
            l.minAngle = c.minAngle;
            l.maxAngle = c.maxAngle;
            l.startAngle = c.startAngle;
            l.clockwise = c.clockwise;
        });
        layout->CalculateRadial();
        EXPECT_EQ(Angles(group), c.angles) << c.name;
        // The layout also resizes the group, from 10 to twice the radius of 100.
        EXPECT_NEAR(RectTransform::Of(group)->rect().width, 200.0f, 1e-3f) << c.name;
    }
}

TEST_F(RadialTest, ChildSizesAndRotationFollowTheSettings) {
    auto* group = MakeRect("Radial", {10, 10});
    auto* only = MakeRect("Item", {20, 20}, group);
    auto* layout = AddConfigured<UIRadialLayout>(group, [&](UIRadialLayout& l) {
        l.radius = 100;
        l.expandChildWidth = true;
        l.maxWidthFactor = 40;
        l.childWidthFactor = 2;
        l.expandChildHeight = true;
        l.childHeightFromRadius = true;
        l.childHeight = 100;
        l.rotateElements = true;
        l.startElementAngle = 10;
        l.startAngle = 35;
    });
    layout->CalculateRadial();
    auto* rect = RectTransform::Of(only);
    // The width is maxWidthFactor times childWidthFactor, 40 * 2 = 80.
    EXPECT_NEAR(rect->sizeDelta().x, 80.0f, 1e-3f) << "one child: maxWidthFactor is the width angle";
    EXPECT_NEAR(rect->sizeDelta().y, 25.0f, 1e-3f);
    // The rotation adds the element's own angle to its place on the circle: 10 + 35 = 45.
    EXPECT_NEAR(only->transform()->localEulerAngles().z, 45.0f, 1e-3f);

    // Property writes rebuild at once only with customRebuild.
    MakeRect("Second", {20, 20}, group);
    // The new radius is stored but not applied, so the first child must still lie 100 units out at
    // 35 degrees, even though a second child has been added.
    layout->SetRadius(50);
    EXPECT_NEAR(only->transform()->localPosition().x, 100.0f * std::cos(35.0f * engine::Mathf::Deg2Rad),
                1e-3f);
    // Switching customRebuild on rebuilds at once and picks up the radius of 50 stored earlier.
    // The length check holds whatever angle the child now has.
    layout->SetCustomRebuild(true);
    EXPECT_NEAR(glm::length(only->transform()->localPosition()), 50.0f, 1e-3f);
}

TEST_F(UiBehaviourTest, FadeOutDuringFadeInRestartsFromFullOpacity) {
    auto* go = Make("Sprite");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* fade = AddConfigured<SpriteFadeController>(go, [&](SpriteFadeController& f) {
        f.spriteRenderer = sprite;
        f.fadeInTime = 1.0f;
        f.fadeOutTime = 1.0f;
    });
    fade->FadeIn();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    // Half of the one-second fade has passed. The wide band from 0.2 to 0.8 asks for visible
    // progress without fixing the curve or the exact frame count.
    Step(0.5f, 0.1f);
    EXPECT_GT(sprite->color.a, 0.2f);
    EXPECT_LT(sprite->color.a, 0.8f);

    fade->FadeOut();
    // The fade-out starts by setting full opacity, so alpha jumps up from its value partway
    // through the fade-in instead of continuing from there.
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    // 1.2 seconds covers the whole one-second fade-out with some to spare. A fade-in still running
    // would have kept raising the alpha during this time.
    Step(1.2f, 0.1f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "the fade-in was stopped, not left to finish";
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f) << "only the alpha changes";
    EXPECT_FLOAT_EQ(sprite->color.b, 0.6f);
}

TEST_F(UiBehaviourTest, AnchorsMoveOntoTheCornersWithoutMovingTheRectangle) {
    auto* parent = MakeRect("Panel", {400, 200});
    auto* child = MakeRect("Button", {100, 50}, parent);
    auto* rect = RectTransform::Of(child);
    rect->SetAnchoredPosition({50, 25});
    engine::Rect before = rect->GetScreenRect();
    StaticFunctions::SetAnchorsToRectCorners(rect);
    // Zero offsets mean that the rectangle's edges lie exactly on its anchors, so it will now
    // scale with its parent.
    EXPECT_EQ(rect->offsetMin(), glm::vec2(0));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(0));
    // The child's centre is 50 right of the middle of a 400 wide parent, at 250, and its width of
    // 100 makes it span 200 to 300. As fractions of 400 these are 0.5 and 0.75.
    EXPECT_NEAR(rect->anchorMin().x, 0.5f, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().x, 0.75f, 1e-5f);
    engine::Rect after = rect->GetScreenRect();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.width, before.width, 1e-3f);
    EXPECT_NEAR(after.height, before.height, 1e-3f);

    auto* loose = MakeRect("Loose", {10, 10});
    StaticFunctions::SetAnchorsToRectCorners(RectTransform::Of(loose));
    EXPECT_EQ(RectTransform::Of(loose)->anchorMin(), glm::vec2(0.5f)) << "no parent rectangle: unchanged";
}

} // namespace

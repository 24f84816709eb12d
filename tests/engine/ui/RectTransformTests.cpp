/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle and its
 * placement, and how they react when a parent, a reparenting or a transform move changes things.
 * The tests hang children on a parent whose space runs from -200 to 200 across and -150 to 150 up,
 * so the expected numbers can be worked out by hand. Watchers go on before the change under test,
 * and the results are read back afterwards. The last test works in screen pixels on a canvas
 * instead.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/UIBehaviour.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Counts the size-changed notifications of its object.
class SizeWatcher : public UIBehaviour {
public:
    // Runs on for the whole test and is not reset, so later checks compare against the running
    // total.
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

class RectTransformTest : public UiFixture {
protected:
    // A 400 x 300 rectangle centred on its pivot at the world origin.
    RectTransform* MakeParent() {
        return MakeRect("Parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
    }
};

// One row of the placement table: the anchors to anchoredPosition are the input, rect and
// localPosition the expected results. Anchors and pivot are fractions measured from the
// bottom-left corner.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;               // in the child's own space
    glm::vec2 localPosition; // pivot in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndPlacement) {
    // Bottom strip: the anchors span the full width but no height, so the size is 400 - 40 = 360
    // by 0 + 30 = 30, and the pivot lies at -150 + 10 = -140. Top-left corner: the anchor point
    // (-200, 150) plus (10, -20) gives (-190, 130), and the rectangle hangs below its pivot from y
    // = -40 to 0.
    const PlacementCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -20}, {0, -40, 80, 40}, {-190, 130}},
        {"stretched both ways",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {-190, -130, 380, 260},
         {0, 0}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 30}, {0, 10}, {-180, 0, 360, 30}, {0, -140}},
        {"right edge, bottom-right pivot",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0},
         {50, 60},
         {-5, 0},
         {-50, 0, 50, 60},
         {195, 0}},
    };
    RectTransform* parent = MakeParent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, parent->transform(), c.anchorMin, c.anchorMax, c.pivot,
                                     c.sizeDelta, c.anchoredPosition);
        ExpectRect(rt->rect(), c.rect);
        glm::vec3 lp = rt->transform()->localPosition();
        ExpectVec({lp.x, lp.y}, c.localPosition, "local position");
        ExpectVec(rt->anchoredPosition(), c.anchoredPosition, "anchored position");
    }
}

TEST_F(RectTransformTest, OffsetsReadAndWriteTheEdgesAgainstTheAnchors) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = MakeRect("Panel", parent->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Each write moves one edge and has to leave the opposite one alone, so both are read after
    // the second write. The size delta is offsetMax - offsetMin: -30 - 10 = -40 across and -40 -
    // 20 = -60 up.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectVec(rt->offsetMin(), {10, 20}, "offsetMin");
    ExpectVec(rt->offsetMax(), {-30, -40}, "offsetMax");
    ExpectVec(rt->sizeDelta(), {-40, -60}, "sizeDelta");
    // The edges in the parent's space: 10 in from the left, 20 up from the bottom.
    auto corners = rt->GetWorldCorners();
    ExpectVec({corners[0].x, corners[0].y}, {-190, -130}, "bottom-left");
    ExpectVec({corners[2].x, corners[2].y}, {170, 110}, "top-right");
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesOnlyStretchedChildren) {
    RectTransform* parent = MakeParent();
    // Each watcher is added after its rectangle has been built, so the setter calls in MakeRect
    // are not counted.
    auto* parentWatch = parent->gameObject()->AddComponent<SizeWatcher>();
    RectTransform* corner =
        MakeRect("Corner", parent->transform(), {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
    auto* cornerWatch = corner->gameObject()->AddComponent<SizeWatcher>();
    RectTransform* strip = MakeRect("Strip", parent->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0});
    auto* stripWatch = strip->gameObject()->AddComponent<SizeWatcher>();
    RectTransform* inner =
        MakeRect("Inner", strip->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    auto* innerWatch = inner->gameObject()->AddComponent<SizeWatcher>();
    int stripEvents = 0;
    strip->OnSizeChangedEvent.AddListener([&] { ++stripEvents; });

    parent->SetSizeDelta({600, 300});

    EXPECT_EQ(parentWatch->calls, 1);
    // Both corner anchors sit on the same point, so a wider parent moves this child without
    // changing its size, and no notification may reach it.
    EXPECT_EQ(cornerWatch->calls, 0);
    EXPECT_EQ(stripWatch->calls, 1);
    EXPECT_EQ(stripEvents, 1);
    EXPECT_EQ(innerWatch->calls, 1) << "a stretched grandchild follows too";
    ExpectVec(corner->anchoredPosition(), {-10, -10}, "corner anchored");
    glm::vec3 cp = corner->transform()->localPosition();
    ExpectVec({cp.x, cp.y}, {290, 140}, "corner stays 10 in from the moved corner");
    EXPECT_NEAR(strip->rect().width, 600, 1e-3f);
    // The width passes down two levels: the strip takes the parent's 600, and inner takes 600 - 10
    // = 590.
    EXPECT_NEAR(inner->rect().width, 590, 1e-3f);

    // The same size again changes nothing.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(parentWatch->calls, 1);
    EXPECT_EQ(stripWatch->calls, 1);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionOrWorldPlaceAsAsked) {
    RectTransform* small = MakeParent();
    RectTransform* big =
        MakeRect("Big", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {1000, 0});
    RectTransform* a = MakeRect("A", small->transform(), {0, 1}, {0, 1}, {0, 1}, {50, 50}, {10, -10});
    RectTransform* b = MakeRect("B", small->transform(), {0, 1}, {0, 1}, {0, 1}, {50, 50}, {10, -10});
    // Taken before the move: (-190, 140), which is the small parent's corner (-200, 150) plus (10,
    // -10).
    glm::vec3 bWorld = b->transform()->position();

    a->transform()->SetParent(big->transform(), false);
    ExpectVec(a->anchoredPosition(), {10, -10}, "kept local placement: same anchored position");
    glm::vec3 ap = a->transform()->localPosition();
    ExpectVec({ap.x, ap.y}, {-390, 290}, "against the big parent's corner");

    b->transform()->SetParent(big->transform(), true);
    glm::vec3 bNow = b->transform()->position();
    ExpectVec({bNow.x, bNow.y}, {bWorld.x, bWorld.y}, "kept world place");
    // In the big parent's space the point is (-190 - 1000, 140) = (-1190, 140). Measured from that
    // parent's top-left corner at (-400, 300), this gives (-790, -160).
    ExpectVec(b->anchoredPosition(), {-790, -160}, "anchored position read against the big parent");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangle) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = MakeRect("R", parent->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {30, 40});
    rt->transform()->SetLocalPosition({0, 0, 0});
    ExpectVec(rt->anchoredPosition(), {200, 150}, "origin of a centred parent is 200, 150 from its corner");
    // Both anchors are on the parent's bottom-left corner at (-200, -150), so (-150, -100) is 50,
    // 50 away from it. World and parent space agree because the parent sits unrotated at the
    // origin.
    rt->transform()->SetPosition({-150, -100, 0});
    ExpectVec(rt->anchoredPosition(), {50, 50}, "after a world move");
}

TEST_F(RectTransformTest, ScreenPointTestFollowsRotationAndScaleWithMinimumEdgesInside) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("R", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    // Unrotated: x in [860, 1060), y in [490, 590).
    for (const Case& c : {Case{{860, 540}, true}, Case{{1060, 540}, false}, Case{{959, 490}, true},
                          Case{{959, 590}, false}, Case{{960, 620}, false}}) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.point), c.inside)
            << c.point.x << ", " << c.point.y;
    }
    // A quarter turn and a double scale: 200 wide, 400 high around the centre.
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    rt->transform()->SetLocalScale({2, 2, 1});
    // The turned area is x 860 to 1060 and y 340 to 740. Scaled but not rotated it would be 760 to
    // 1160 by 440 to 640, and 735 and 1070 would come out the other way. The points stay off the
    // exact edges, where rounding in the rotation could decide.
    for (const Case& c : {Case{{960, 735}, true}, Case{{960, 345}, true}, Case{{1055, 540}, true},
                          Case{{1070, 540}, false}, Case{{1100, 540}, false}}) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.point), c.inside)
            << c.point.x << ", " << c.point.y;
    }
}

} // namespace

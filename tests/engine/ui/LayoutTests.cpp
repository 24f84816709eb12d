/*
 * Builds panels on a canvas, adds a layout group and children, runs a UI pass and compares where
 * the children end up. Positions are mostly read as offsets from the panel's top-left corner, so
 * the expected numbers can be worked out from padding, cell or child size and spacing. The last
 * test swaps in a hand-written layout that logs its callbacks, which pins down the order in which
 * nested groups are measured and placed. Changes made to a panel show up in the checks only after
 * a pass.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::UiFixture;

namespace {

class LayoutTest : public UiFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        // The fixture has to be set up before MakeCanvas can be used.
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    RectTransform* MakePanel(glm::vec2 size) {
        return MakeRect("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    }

    // Children become siblings in creation order, which is the order the layouts follow. Numbering
    // restarts at Child0 on each call, so names may repeat under one parent; tests tell children
    // apart by pointer.
    std::vector<RectTransform*> MakeChildren(RectTransform* parent, int count, glm::vec2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MakeRect("Child" + std::to_string(i), parent->transform(), {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}));
        return out;
    }

    // A child's top-left corner measured right and down from the panel's top-left corner.
    static glm::vec2 OffsetInPanel(RectTransform* panel, RectTransform* child) {
        // Corner 1 is the top-left one. World y grows upwards, so the y difference is taken the
        // other way round to make downward offsets positive.
        glm::vec3 p = panel->GetWorldCorners()[1], c = child->GetWorldCorners()[1];
        return {c.x - p.x, p.y - c.y};
    }
};

// One grid set-up with its expected result. Offsets are listed in child order, not in reading
// order on screen, so a different start corner or axis shows up as a reordered list.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    TextAnchor alignment;
    std::vector<glm::vec2> offsets; // of the five children
};

// Padding leaves 320 x 190. Three columns need 3 * 100 + 2 * 10 = 320, an exact fit, and three
// rows need 170. Columns therefore start at 10, 120 and 230, rows at 5, 65 and 125. Five children
// filled by rows use two rows, 110 high; centring them leaves 80 over, so the block moves down by
// 40 and starts at 45. Starting lower-right mirrors the order inside those two rows, so the first
// child gets {230, 65}.
TEST_F(LayoutTest, GridPlacesCellsByCornerAxisConstraintAndAlignment) {
    using G = GridLayoutGroup;
    // 340 x 200 with 10/10/5/5 padding, 100 x 50 cells, 10 spacing: three columns, three rows fit.
    const GridCase cases[] = {
        {"upper-left, rows first",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         TextAnchor::UpperLeft,
         {{10, 5}, {120, 5}, {230, 5}, {10, 65}, {120, 65}}},
        {"lower-right, rows first",
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         TextAnchor::UpperLeft,
         {{230, 65}, {120, 65}, {10, 65}, {230, 5}, {120, 5}}},
        {"upper-left, columns first",
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::Flexible,
         TextAnchor::UpperLeft,
         {{10, 5}, {10, 65}, {10, 125}, {120, 5}, {120, 65}}},
        {"two fixed columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         TextAnchor::UpperLeft,
         {{10, 5}, {120, 5}, {10, 65}, {120, 65}, {10, 125}}},
        {"centred block",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         TextAnchor::MiddleCenter,
         {{10, 45}, {120, 45}, {230, 45}, {10, 105}, {120, 105}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = MakePanel({340, 200});
        auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
        grid->padding = {10, 10, 5, 5};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        // Set in every case, though the flexible cases still expect three columns: the count
        // matters only under a fixed constraint.
        grid->constraintCount = 2;
        grid->childAlignment = c.alignment;
        auto children = MakeChildren(panel, 5);
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < 5; ++i) {
            glm::vec2 o = OffsetInPanel(panel, children[i]);
            EXPECT_NEAR(o.x, c.offsets[i].x, 1e-3f) << "child " << i;
            EXPECT_NEAR(o.y, c.offsets[i].y, 1e-3f) << "child " << i;
            EXPECT_NEAR(children[i]->rect().width, 100, 1e-3f);
            EXPECT_NEAR(children[i]->rect().height, 50, 1e-3f);
        }
        // The frame after Destroy lets the old panel go before the next case builds its own on the
        // same canvas.
        Object::Destroy(panel->gameObject());
        Frame();
    }
}

TEST_F(LayoutTest, GridFollowsChildrenShownHiddenAddedAndIgnored) {
    RectTransform* panel = MakePanel({340, 200});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    auto children = MakeChildren(panel, 3);
    Frame();
    // Spacing and padding are left at their defaults, so the third cell starts after two 100-wide
    // cells.
    EXPECT_NEAR(OffsetInPanel(panel, children[2]).x, 200, 1e-3f);

    children[0]->gameObject()->SetActive(false);
    Frame();
    EXPECT_NEAR(OffsetInPanel(panel, children[1]).x, 0, 1e-3f) << "moved into the hidden child's cell";
    EXPECT_NEAR(OffsetInPanel(panel, children[2]).x, 100, 1e-3f);

    // An ignored child keeps whatever placement it has; the next one takes its turn.
    auto* ignored = MakeRect("Ignored", panel->transform(), {0, 0}, {0, 0}, {0, 0}, {30, 30}, {7, 9});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // This child comes after the ignored one among the siblings. Landing at 200, right behind the
    // two visible children, shows that the ignored one used up no cell.
    auto added = MakeChildren(panel, 1);
    Frame();
    EXPECT_NEAR(ignored->anchoredPosition().x, 7, 1e-3f);
    EXPECT_NEAR(ignored->anchoredPosition().y, 9, 1e-3f);
    EXPECT_NEAR(OffsetInPanel(panel, added[0]).x, 200, 1e-3f);
    EXPECT_EQ(grid->rectChildren().size(), 3u);
}

// The children and gaps take 100 + 10 + 50 + 10 + 100 = 270. When expanding, each slot grows by
// 130 / 3, about 43.33, so b starts at 153.33 and c at 256.67. Only the slots grow: the children
// keep their widths and sit at the left of their slots.
TEST_F(LayoutTest, HorizontalRowSpreadsLeftoverSpaceOnlyWhenExpanding) {
    for (bool expand : {false, true}) {
        SCOPED_TRACE(expand ? "expand" : "no expand");
        RectTransform* panel = MakePanel({400, 100});
        auto* row = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 10;
        row->childForceExpandWidth = expand;
        row->childForceExpandHeight = false;
        RectTransform* a = MakeChildren(panel, 1, {100, 20})[0];
        RectTransform* b = MakeChildren(panel, 1, {50, 20})[0];
        RectTransform* c = MakeChildren(panel, 1, {100, 20})[0];
        Canvas::ForceUpdateCanvases();
        // 270 of 400 used; expanding gives each slot a third of the other 130.
        float extra = expand ? 130.0f / 3.0f : 0.0f;
        EXPECT_NEAR(OffsetInPanel(panel, a).x, 0, 1e-3f);
        EXPECT_NEAR(OffsetInPanel(panel, b).x, 110 + extra, 1e-3f);
        EXPECT_NEAR(OffsetInPanel(panel, c).x, 170 + 2 * extra, 1e-3f);
        EXPECT_NEAR(b->rect().width, 50, 1e-3f) << "sizes are not controlled";
        Object::Destroy(panel->gameObject());
        Frame();
    }
}

// The first child starts below the top padding, at 20, and the second at 20 + 60 + 5 = 85. The
// preferred height adds the second child's 30 and comes to 115. The other 385 of the panel stays
// empty because height is not force-expanded, while width is both controlled and expanded and so
// fills all 200.
TEST_F(LayoutTest, VerticalColumnSizesControlledChildrenFromLayoutElements) {
    RectTransform* panel = MakePanel({200, 500});
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 20, 0};
    column->spacing = 5;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandWidth = true;
    column->childForceExpandHeight = false;
    auto children = MakeChildren(panel, 2);
    children[0]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(60);
    children[1]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(children[0]->rect().height, 60, 1e-3f);
    EXPECT_NEAR(children[1]->rect().height, 30, 1e-3f);
    EXPECT_NEAR(children[0]->rect().width, 200, 1e-3f) << "stretched across by force-expand";
    EXPECT_NEAR(OffsetInPanel(panel, children[0]).y, 20, 1e-3f);
    EXPECT_NEAR(OffsetInPanel(panel, children[1]).y, 85, 1e-3f);
    EXPECT_NEAR(column->preferredHeight(), 20 + 60 + 5 + 30, 1e-3f);
}

// A game-style layout: records the pass order and lays its children in a row by hand.
class RecordingLayout : public LayoutGroup {
public:
    // Must be set before the first layout pass, since the callbacks use it without a check.
    CallLog* log = nullptr;
    std::string tag;
    // The children are positioned here, in the measuring step, and the two SetLayout callbacks
    // only log. The base version runs before rectChildren() is read.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        log->Add(tag + ".CH");
        float x = 0;
        for (RectTransform* child : rectChildren()) {
            // Records which property this layout drives on the child; the test reads it back
            // through record().
            tracker.Add(this, child, DrivenTransformProperties::AnchoredPosition);
            child->SetAnchoredPosition({x, 0});
            // Advances only for children in rectChildren(), so hidden and ignored ones leave no
            // gap.
            x += 50;
        }
    }
    void CalculateLayoutInputVertical() override { log->Add(tag + ".CV"); }
    void SetLayoutHorizontal() override { log->Add(tag + ".SH"); }
    void SetLayoutVertical() override { log->Add(tag + ".SV"); }
    const DrivenRectTransformTracker& record() const { return tracker; }
};

TEST_F(LayoutTest, CustomLayoutGetsChildrenFirstInputsAndParentsFirstPlacement) {
    CallLog log;
    RectTransform* outerRect = MakePanel({400, 400});
    auto* outer = outerRect->gameObject()->AddComponent<RecordingLayout>();
    outer->log = &log;
    outer->tag = "outer";
    RectTransform* innerRect = MakeChildren(outerRect, 1, {100, 100})[0];
    auto* inner = innerRect->gameObject()->AddComponent<RecordingLayout>();
    inner->log = &log;
    inner->tag = "inner";
    auto leaves = MakeChildren(innerRect, 4);
    leaves[1]->gameObject()->SetActive(false);
    leaves[2]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    leaves[2]->SetAnchoredPosition({-5, -5});

    // The horizontal axis is finished before the vertical one starts. On each axis inputs run from
    // the inside out, as a parent's size may depend on its children, and placement runs from the
    // outside in, as a child needs the space its parent gave it.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(log.Joined(), "inner.CH outer.CH outer.SH inner.SH inner.CV outer.CV outer.SV inner.SV");
    ASSERT_EQ(inner->rectChildren().size(), 2u);
    EXPECT_EQ(inner->rectChildren()[0], leaves[0]);
    EXPECT_EQ(inner->rectChildren()[1], leaves[3]);
    // Last of four leaves but second of those that count, hence one step of 50.
    EXPECT_NEAR(leaves[3]->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(leaves[2]->anchoredPosition().x, -5, 1e-3f) << "ignored child untouched";
    EXPECT_EQ(inner->record().PropertiesOf(leaves[3]), DrivenTransformProperties::AnchoredPosition);
    EXPECT_EQ(inner->record().PropertiesOf(leaves[2]), DrivenTransformProperties::None);
}

} // namespace

/*
 * Builds small canvas trees with the UI fixture, runs a pass over them through
 * Canvas::ForceUpdateCanvases or a whole Frame, and compares what the pass left behind with values
 * worked out by hand. Two tests follow canvas groups down to a button's tint, first over fresh
 * trees and then over one tree changed between passes. The other two follow rectangles: a
 * disturbed canvas has to come back to its place, and a pose stamp may change only when something
 * really moved. A change made by a test reaches the tint or the canvas's placement only through a
 * pass, so each is followed by one before the checks.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

#include <vector>

using namespace engine;
using testing_support::UiFixture;

namespace {

// The UI pass works out the canvas groups' verdict for each button on its walk down, and leaves
// a canvas that is already in place alone; these pin that it sees what a fresh look would.
class UiPassTest : public UiFixture {
protected:
    // Reads the colour the last pass wrote rather than asking the button, so it tells nothing new
    // until a pass has run. The button must have a target graphic.
    bool Disabled(const Button* button) {
        return button->targetGraphic.Get()->tintColor == button->disabledColor;
    }
};

// Where a group sits: 0 on the object holding the canvas's object (above any canvas), 1 on
// the canvas, 2 on a panel, 3 on the button's own object.
struct GroupAt {
    // Used directly as an index into the test's `levels` array, so it must stay within 0 to 3.
    int level;
    bool interactable;
    // The defaults let a short row such as {2, false} mean a switched-on group that refuses input
    // and still listens to its parents.
    bool ignoreParentGroups = false;
    bool enabled = true;
};

TEST_F(UiPassTest, ButtonTintFollowsEveryCanvasGroupAboveIt) {
    struct Case {
        const char* name;
        std::vector<GroupAt> groups;
        bool disabled;
    };
    // Read a row from the button upwards: any enabled group that refuses disables the button, and
    // an ignoring group ends the climb after its own object. With {0, false} and {2, true, true}
    // the climb stops at the panel and never reaches the holder's refusal. With {3, false} beside
    // {3, true, true} both sit on the button, so the refusal still counts. With {1, false, true}
    // above {2, true} the panel does not stop the climb, so the canvas refuses.
    const Case cases[] = {
        {"no group", {}, false},
        {"a group above the canvas", {{0, false}}, true},
        {"a group on the canvas", {{1, false}}, true},
        {"a group on the panel", {{2, false}}, true},
        {"a group on the button", {{3, false}}, true},
        {"a switched-off group", {{2, false, false, false}}, false},
        {"the panel ignores a group above the canvas", {{0, false}, {2, true, true}}, false},
        {"the button ignores the panel's group", {{2, false}, {3, true, true}}, false},
        {"a group beside the ignoring one still counts", {{2, true}, {3, false}, {3, true, true}}, true},
        {"an ignoring group above a refusing one", {{1, false, true}, {2, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = Make("Holder");
        Canvas* canvas = MakeCanvas();
        // Hanging the canvas under the holder is what gives level 0 a place above any canvas.
        canvas->transform()->SetParent(holder->transform(), false);
        RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Button* button = MakeButton("Button", panel->transform(), {100, 100});
        // The order must match the numbering of GroupAt::level.
        GameObject* levels[] = {holder, canvas->gameObject(), panel->gameObject(), button->gameObject()};
        for (const GroupAt& g : c.groups) {
            auto* group = levels[g.level]->AddComponent<CanvasGroup>();
            group->interactable = g.interactable;
            group->ignoreParentGroups = g.ignoreParentGroups;
            group->SetEnabled(g.enabled);
        }
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Disabled(button), c.disabled);
        // A second route to the same answer: the tint comes from the pass, while this asks the
        // button itself.
        EXPECT_EQ(button->IsInteractable(), !c.disabled) << "the pass and a look up the parents agree";
        // The holder is the root of all the case built; a frame then runs before the next case
        // makes objects with the same names.
        Object::Destroy(holder);
        Frame();
    }
}

// One button and one group live through the whole test, so a verdict kept from an earlier pass
// would show up as a wrong tint at a later step.
TEST_F(UiPassTest, AGroupChangedBetweenPassesShowsAtTheNextOne) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Button* button = MakeButton("Button", panel->transform(), {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Frame();
    EXPECT_FALSE(Disabled(button));

    group->interactable = false;
    Frame();
    EXPECT_TRUE(Disabled(button));

    group->SetEnabled(false);
    Frame();
    EXPECT_FALSE(Disabled(button));

    // Under a switched-off nested canvas the button is not drawn, yet still tinted by its groups.
    group->SetEnabled(true);
    // The group is still refusing here, since `interactable` was last set to false. The nested
    // canvas shares the panel with it and so stands between the button and the outer canvas.
    auto* nested = panel->gameObject()->AddComponent<Canvas>();
    nested->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Disabled(button));
    group->interactable = true;
    Frame();
    EXPECT_FALSE(Disabled(button));
}

TEST_F(UiPassTest, ACanvasMovedOrResizedByHandIsPutBackAtTheNextPass) {
    Canvas* canvas = MakeCanvas();
    // Anchors and pivot are all at (1, 1) with no offset, so this transform's position is the
    // canvas's top-right corner itself, whatever the widget's size.
    RectTransform* corner = MakeRect("Corner", canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0});
    auto expectPlaced = [&](glm::vec2 screen) {
        // The canvas's position is the middle of the screen: (960, 540, 0) for 1920 by 1080.
        EXPECT_EQ(canvas->transform()->position(), glm::vec3(screen * 0.5f, 0.0f));
        EXPECT_EQ(canvas->transform()->localScale(), glm::vec3(canvas->scaleFactor()));
        EXPECT_EQ(canvas->transform()->rotation(), glm::quat(1, 0, 0, 0));
        Rect r = canvas->rectTransform()->rect();
        // The rectangle is measured in canvas units, so only its product with the scale factor has
        // to match the screen, whichever factor the scaler picked.
        EXPECT_NEAR(r.width * canvas->scaleFactor(), screen.x, 1e-2f);
        EXPECT_NEAR(r.height * canvas->scaleFactor(), screen.y, 1e-2f);
        // A widget anchored to the top-right corner sits in the screen's corner.
        glm::vec3 c = corner->transform()->position();
        EXPECT_NEAR(c.x, screen.x, 1e-2f);
        EXPECT_NEAR(c.y, screen.y, 1e-2f);
    };
    expectPlaced({1920, 1080});

    const std::uint64_t stamp = corner->transform()->poseVersion();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(corner->transform()->poseVersion(), stamp) << "a canvas in place moves nothing below it";

    // From here one property is spoilt at a time, with a pass and a full check after each, so a
    // failure points at the property the pass did not notice.
    canvas->transform()->SetPosition({10, 20, 30});
    Canvas::ForceUpdateCanvases();
    expectPlaced({1920, 1080});
    canvas->transform()->SetLocalScale(glm::vec3(3.0f));
    Canvas::ForceUpdateCanvases();
    expectPlaced({1920, 1080});
    canvas->transform()->SetRotation(glm::quat(glm::vec3(0, 0, 1)));
    Canvas::ForceUpdateCanvases();
    expectPlaced({1920, 1080});
    canvas->rectTransform()->SetSizeDelta({10, 10});
    Canvas::ForceUpdateCanvases();
    expectPlaced({1920, 1080});
    // The position check alone would miss this one. With the pivot left at (0, 0) and the position
    // at (960, 540), the top-right corner would land at (2880, 1620).
    canvas->rectTransform()->SetPivot({0, 0});
    Canvas::ForceUpdateCanvases();
    expectPlaced({1920, 1080});

    Screen::SetSize(1280, 720);
    Canvas::ForceUpdateCanvases();
    expectPlaced({1280, 720});
    // Without the scaler one canvas unit is one pixel, so the rectangle itself must become 1280 by
    // 720.
    canvas->GetComponent<CanvasScaler>()->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    expectPlaced({1280, 720});
}

TEST_F(UiPassTest, ARectangleSetWhereItIsStampsNoMoveButARealMoveDoes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchored to the panel's top-left corner, with its centre 20 to the right of the left edge;
    // the x values below are counted from there.
    RectTransform* child = MakeRect("Child", panel->transform(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {40, 40}, {20, -20});
    std::uint64_t stamp = child->transform()->poseVersion();
    // Writes back the values just read, which must not count as a move for the child.
    panel->SetAnchoredPosition(panel->anchoredPosition());
    panel->SetAnchors(panel->anchorMin(), panel->anchorMax());
    EXPECT_EQ(child->transform()->poseVersion(), stamp);

    // The panel shifts by 5, so the child's centre goes from 20 to 25.
    panel->SetAnchoredPosition({5, 0});
    EXPECT_NE(child->transform()->poseVersion(), stamp);
    EXPECT_NEAR(child->transform()->position().x, 25.0f, 1e-3f);

    // A parent narrowed around its pivot moves a child anchored to its left edge.
    stamp = child->transform()->poseVersion();
    // The pivot is in the middle, so losing 100 in width brings the left edge in by 50 and carries
    // the child from 25 to 75.
    panel->SetSizeDelta({-100, 0});
    EXPECT_NE(child->transform()->poseVersion(), stamp);
    EXPECT_NEAR(child->transform()->position().x, 75.0f, 1e-3f);
}

} // namespace

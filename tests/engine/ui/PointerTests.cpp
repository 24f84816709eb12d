/*
 * Drives the mouse and fingers over buttons and images and checks who receives the events. Input
 * is set first and a frame then turns it into pointer events; the topmost graphic that accepts
 * raycasts is hit, and the event goes to a handler on it or above it. Results are gathered in
 * click counters, or in a call log when the order of events matters. Expected positions are in
 * screen pixels, with the canvas centre at {960, 540}.
 */
#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::UiFixture;

namespace {

// Writes every pointer event it gets as "<tag>.<Event>(<button>)".
class PointerRecorder : public UIBehaviour,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    // Must be set before the first pointer event arrives, as Add uses it without a check.
    CallLog* log = nullptr;
    std::string tag;
    void OnPointerClick(PointerEventData& e) override { Add("Click", e); }
    void OnPointerDown(PointerEventData& e) override { Add("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("Up", e); }
    void OnPointerEnter(PointerEventData& e) override { Add("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("Exit", e); }

private:
    void Add(const char* what, const PointerEventData& e) {
        // Indexed by the button's enum value, so the letters must keep the order left, right,
        // middle.
        static const char* names[] = {"L", "R", "M"};
        log->Add(tag + "." + what + "(" + names[static_cast<int>(e.button)] + ")");
    }
};

class PointerTest : public UiFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }
};

TEST_F(PointerTest, ClickLandsOnTheButtonUnderThePointerOnly) {
    // Centred on x = 660, so it covers 560 to 760 across and 490 to 590 up. The clicks below use
    // those edges to show that the lower bounds belong to the button and the upper x bound does
    // not.
    Button* left = MakeButton("Left", canvas->transform(), {200, 100}, {-300, 0});
    Button* right = MakeButton("Right", canvas->transform(), {200, 100}, {300, 0});
    int leftClicks = 0, rightClicks = 0;
    left->onClick.AddListener([&] { ++leftClicks; });
    right->onClick.AddListener([&] { ++rightClicks; });
    Frame();

    Click({1260, 540}); // centre of the right button: 960 + 300
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    Click({960, 540}); // the gap between them
    Click({760, 540}); // the left button's right edge counts outside
    EXPECT_EQ(leftClicks, 0);
    Click({560, 490}); // its bottom-left corner counts inside
    EXPECT_EQ(leftClicks, 1);
}

// One way of changing the cover, and whether the click then reaches the button. The step is a
// plain function pointer, so the lambdas in the table cannot capture anything and work only on the
// cover passed in.
struct CoverCase {
    const char* name;
    // What is done to the cover (a full-screen image drawn over the button) before the click.
    void (*prepare)(Image& cover);
    bool buttonClicked;
};

TEST_F(PointerTest, AnythingDrawnOverTheButtonTakesTheClickUnlessItLetsThePointerThrough) {
    const CoverCase cases[] = {
        {"opaque cover", [](Image&) {}, false},
        {"invisible cover still blocks", [](Image& c) { c.color.a = 0.0f; }, false},
        {"cover not a raycast target", [](Image& c) { c.raycastTarget = false; }, true},
        {"cover inactive", [](Image& c) { c.gameObject()->SetActive(false); }, true},
        {"cover graphic disabled", [](Image& c) { c.SetEnabled(false); }, true},
        {"cover under a group not blocking raycasts",
         [](Image& c) { c.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = MakeButton("Button", canvas->transform(), {200, 100});
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        // Made after the button under the same parent, so it is drawn on top and is hit first.
        Image* cover = MakeImage("Cover", canvas->transform(), {1920, 1080});
        c.prepare(*cover);
        Click({960, 540});
        EXPECT_EQ(clicks, c.buttonClicked ? 1 : 0);
        // Both go before the next case, or an old cover would still take the clicks meant for the
        // new button.
        Object::Destroy(button->gameObject());
        Object::Destroy(cover->gameObject());
        Frame();
    }
}

TEST_F(PointerTest, HigherSortingCanvasIsOnTopWhateverTheCreationOrder) {
    Canvas* top = MakeCanvas("Top");
    top->sortingOrder = 5;
    Button* over = MakeButton("Over", top->transform(), {100, 100});
    Button* under = MakeButton("Under", canvas->transform(), {100, 100}); // made later, lower order
    int overClicks = 0, underClicks = 0;
    over->onClick.AddListener([&] { ++overClicks; });
    under->onClick.AddListener([&] { ++underClicks; });
    Click({960, 540});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    // The raycast still lists both buttons; covering one keeps it from the click, not from the
    // list.
    EXPECT_EQ(EventSystem::RaycastAll({960, 540}).size(), 2u);
}

TEST_F(PointerTest, HandlersTellTheMouseButtonsApartAndButtonsClickOnlyOnLeft) {
    CallLog log;
    Button* button = MakeButton("Slot", canvas->transform(), {100, 100});
    auto* rec = button->gameObject()->AddComponent<PointerRecorder>();
    rec->log = &log;
    rec->tag = "slot";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    std::vector<int> downs;
    button->OnPointerDownEvent.AddListener([&](PointerEventData& e) { downs.push_back(e.pointerId); });

    // Moving in before any press puts the single Enter at the head of the log. No button is down
    // at that point, and the event reports the left one.
    Input::SetMousePosition({960, 540});
    Frame();
    Click({960, 540}, 1);
    Click({960, 540}, 2);
    EXPECT_EQ(log.Joined(),
              "slot.Enter(L) slot.Down(R) slot.Up(R) slot.Click(R) slot.Down(M) slot.Up(M) slot.Click(M)");
    EXPECT_EQ(clicks, 0) << "a button clicks on the left button only";
    // The down event fires for the right and middle buttons too, unlike onClick. Mouse button 1
    // arrives as pointer id -2 and button 2 as -3.
    EXPECT_EQ(downs, (std::vector<int>{-2, -3}));

    // The pointer has stayed on the slot, so no second Enter is expected after clearing.
    log.Clear();
    Click({960, 540}, 0);
    EXPECT_EQ(log.Joined(), "slot.Down(L) slot.Up(L) slot.Click(L)");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerAboveTheHitGraphic) {
    CallLog log;
    Image* panel = MakeImage("Panel", canvas->transform(), {400, 400});
    auto* rec = panel->gameObject()->AddComponent<PointerRecorder>();
    rec->log = &log;
    rec->tag = "panel";
    // Lies on top at the click point and takes the hit, but the events climb to its parent. The
    // panel gets each of them once, just as if it had been hit itself.
    Image* icon = MakeImage("Icon", panel->transform(), {50, 50}); // no handler of its own
    (void)icon;
    Click({960, 540});
    EXPECT_EQ(log.Joined(), "panel.Enter(L) panel.Down(L) panel.Up(L) panel.Click(L)");
}

TEST_F(PointerTest, PressAndReleaseOnDifferentButtonsClicksNeither) {
    Button* a = MakeButton("A", canvas->transform(), {100, 100}, {-200, 0});
    Button* b = MakeButton("B", canvas->transform(), {100, 100}, {200, 0});
    int clicks = 0;
    a->onClick.AddListener([&] { ++clicks; });
    b->onClick.AddListener([&] { ++clicks; });
    // Press, move and release each get a frame of their own, so the press is seen over A at x =
    // 760 and the release over B at x = 1160. A click needs both on the same button.
    Input::SetMousePosition({760, 540});
    Input::SetMouseButtonHeld(0, true);
    Frame();
    Input::SetMousePosition({1160, 540});
    Frame();
    Input::SetMouseButtonHeld(0, false);
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, NonInteractableButtonsIgnoreClicksButStillBlock) {
    Button* behind = MakeButton("Behind", canvas->transform(), {300, 300});
    Button* front = MakeButton("Front", canvas->transform(), {100, 100});
    int behindClicks = 0, frontClicks = 0;
    behind->onClick.AddListener([&] { ++behindClicks; });
    front->onClick.AddListener([&] { ++frontClicks; });

    // Switching the button off leaves its graphic in the way, so the click is swallowed and does
    // not fall through to the larger button behind.
    front->SetInteractable(false);
    Click({960, 540});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(front->currentSelectionState(), Selectable::SelectionState::Disabled);

    front->SetInteractable(true);
    // The button's own flag is on again here, so the group alone decides. Turning the group back
    // on is enough to make the button work, with no further call on the button.
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({960, 540});
    EXPECT_EQ(frontClicks, 0) << "a group that is not interactable switches its buttons off";
    group->interactable = true;
    Click({960, 540});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerTest, AFingerTapClicksAndALockedCursorPointsNowhere) {
    Button* button = MakeButton("Button", canvas->transform(), {100, 100});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Down and up within one frame.
    EventSystem::FingerDown(3, {960, 540});
    // The finger lifts two pixels right and one up from where it landed, still on the button. Both
    // events wait for the next frame, which must handle them in order and not just look at the
    // final state.
    EventSystem::FingerUp(3, {962, 541});
    Frame();
    EXPECT_EQ(clicks, 1);

    // While locked, the mouse hits nothing even at a position over the button, so the count stays
    // at 1.
    Input::SetCursorLockState(CursorLockMode::Locked);
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Input::SetCursorLockState(CursorLockMode::None);
    // The hover query answers straight away here, without a frame in between.
    Input::SetMousePosition({960, 540});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(PointerTest, AClickHandlerMayHideItselfAndDestroyOthers) {
    Button* b = MakeButton("B", canvas->transform(), {400, 400}); // behind A
    Button* a = MakeButton("A", canvas->transform(), {100, 100});
    int bClicks = 0;
    // The handler changes the scene while its own click is still being delivered: it hides the
    // button it was called from and destroys the one behind. The second click checks that neither
    // of them reacts afterwards.
    a->onClick.AddListener([&] {
        a->gameObject()->SetActive(false);
        Object::Destroy(b->gameObject());
    });
    b->onClick.AddListener([&] { ++bClicks; });
    Click({960, 540});
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Click({960, 540}); // nothing there now
    EXPECT_EQ(bClicks, 0);
}

TEST_F(PointerTest, SwitchingPointerEventsOffFromAHandlerStopsThePassSafely) {
    Button* off = MakeButton("Off", canvas->transform(), {100, 100});
    Button* other = MakeButton("Other", canvas->transform(), {100, 100}, {300, 0});
    int otherDowns = 0;
    other->OnPointerDownEvent.AddListener([&](PointerEventData&) { ++otherDowns; });
    off->onClick.AddListener([] { EventSystem::SetEnabled(false); });
    // Four finger events are queued for one frame. The first gives Other its one down, the next
    // two click Off, whose handler disables events, and the last press is dropped with the rest of
    // the pass.
    EventSystem::FingerDown(1, {1260, 540}); // holds Other
    EventSystem::FingerDown(2, {960, 540});
    EventSystem::FingerUp(2, {960, 540});    // clicks Off, which switches events off
    EventSystem::FingerDown(3, {1260, 540}); // never processed
    Frame();
    EXPECT_FALSE(EventSystem::enabled());
    EXPECT_EQ(otherDowns, 1);
    // Finger 1 was never lifted, yet Other takes a new press after events come back. The count
    // reaches 2 and not 3, so the dropped press is not replayed.
    EventSystem::SetEnabled(true);
    Click({1260, 540});
    EXPECT_EQ(otherDowns, 2);
}

} // namespace

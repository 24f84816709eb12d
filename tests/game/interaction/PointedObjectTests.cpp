// The lighter pointed-object pieces: the outline tracker across frames, the hover outline of an
// Interactive, the outline switch, and the simple interactable object.
#include "tests/game/interaction/InteractionFixture.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/InteractiveOutline.h"
#include "game/interaction/OutlineObjectsHandler.h"
#include "game/interaction/PossibilityProvider.h"
#include "game/player/PlayerInteract.h"
#include "game/presentation/IOutlineToggle.h"
#include "game/presentation/OutlineToggle.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

namespace interaction_test {
namespace {

using engine::GameObject;

// An outline switch that writes "<name>.on" and "<name>.off" into a shared log.
class RecordingToggle : public engine::Behaviour, public game::IOutlineToggle {
public:
    // Borrowed from the fixture, not owned. It has to be set before the first switch, because
    // SetOutlineActive dereferences it without a check; Target does this as it adds the component.
    testing_support::CallLog* log = nullptr;
    void SetOutlineActive(bool active) override { log->Add(gameObject()->name + (active ? ".on" : ".off")); }
};

// The tracker is wired to the rig's crosshair, and the targets write their switches into one log.
// The order of words in log.Joined() is therefore the order of the calls across objects, which two
// flags could not show.
class OutlineTrackerTest : public InteractionTest {
protected:
    // The base fixture and the rig come first because the tracker is handed the crosshair here.
    // The listener counts changes of pointed object, including a change to none, so one move from
    // A to B adds 1 to updates although two outlines are switched.
    void SetUp() override {
        InteractionTest::SetUp();
        BuildRig();
        engine::BuildScope scope;
        tracker = Make("Outlines")->AddComponent<game::OutlineObjectsHandler>();
        tracker->crosshair = crosshair;
        tracker->OnCurrentObjectUpdatedEvent.AddListener([this] { ++updates; });
    }
    // Gives the object what the tracker looks for: a collider to be pointed at and a switch to
    // call. The name becomes the prefix of the log entries, so Target("A", ...) yields "A.on" and
    // "A.off".
    GameObject* Target(const std::string& name, glm::vec3 at) {
        GameObject* go = Make(name);
        go->transform()->SetPosition(at);
        engine::BuildScope scope;
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<RecordingToggle>()->log = &log;
        return go;
    }

    game::OutlineObjectsHandler* tracker = nullptr;
    testing_support::CallLog log;
    int updates = 0;
};

TEST_F(OutlineTrackerTest, SwitchesTheOldOutlineOffBeforeTheNewOneOnAndStaysQuietWhileNothingChanges) {
    Target("A", {-0.8f, 1.0f, 2.0f});
    Target("B", {0.8f, 1.0f, 2.0f});
    LookAt({-0.8f, 1.0f, 2.0f});
    Frame();
    EXPECT_EQ(log.Joined(), "A.on");
    EXPECT_EQ(updates, 1);

    Frame();
    Frame();
    EXPECT_EQ(log.Joined(), "A.on") << "the same object two frames running raises nothing";
    EXPECT_EQ(updates, 1);

    LookAt({0.8f, 1.0f, 2.0f});
    Frame();
    EXPECT_EQ(log.Joined(), "A.on A.off B.on");
    EXPECT_EQ(updates, 2);

    LookAt({0.0f, 10.0f, 2.0f}); // the sky
    Frame();
    Frame();
    EXPECT_EQ(log.Joined(), "A.on A.off B.on B.off");
    EXPECT_EQ(updates, 3) << "pointing away raises the event once";
    EXPECT_EQ(tracker->GetCurrentInteractionObject(), nullptr);
}

// A is still pointed at in the frame that removes it, so nothing is logged then. When the view
// moves on, the tracker holds a target that no longer exists and must not call its switch: the log
// goes from "A.on" straight to "A.on B.on", with no "A.off" between.
TEST_F(OutlineTrackerTest, ADestroyedTargetReadsAsNoneAndIsNeverSwitched) {
    GameObject* a = Target("A", {-0.8f, 1.0f, 2.0f});
    Target("B", {0.8f, 1.0f, 2.0f});
    LookAt({-0.8f, 1.0f, 2.0f});
    Frame();
    engine::Object::Destroy(a);
    Frame(); // removed at the end of this frame
    LookAt({0.8f, 1.0f, 2.0f});
    Frame();
    EXPECT_EQ(log.Joined(), "A.on B.on");
}

TEST_F(OutlineTrackerTest, AnObjectWithoutASwitchCountsAsNone) {
    Target("A", {0.0f, 1.0f, 2.0f});
    LookAt({0.0f, 1.0f, 2.0f});
    Frame();
    GameObject* wall = Make("Plain Wall");
    wall->transform()->SetPosition({0.0f, 1.0f, 1.2f});
    // At z 1.2 the thin wall stands in front of A at z 2.0 and takes the pointing from it. Having
    // no outline switch, it is treated as nothing: A goes off, nothing goes on, and updates
    // reaches 2, one for A and one for none.
    wall->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 0.1f});
    Frame();
    EXPECT_EQ(log.Joined(), "A.on A.off");
    EXPECT_EQ(updates, 2);
}

TEST_F(InteractionTest, TheOutlineSwitchForwardsToItsOutlineUntilTheOutlineIsGone) {
    GameObject* go = Make("Pick-up");
    engine::Outline* outline = nullptr;
    game::OutlineToggle* toggle = nullptr;
    {
        engine::BuildScope scope;
        outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        toggle = go->AddComponent<game::OutlineToggle>();
        toggle->outline = outline;
    }
    toggle->SetOutlineActive(true);
    EXPECT_TRUE(outline->enabled());
    toggle->SetOutlineActive(false);
    EXPECT_FALSE(outline->enabled());
    // The toggle outlives the outline it refers to. Destruction is complete only after the frame,
    // so the frame must run before the toggle is used again; from then on its reference reads as
    // null instead of dangling.
    engine::Object::Destroy(outline);
    Frame();
    toggle->SetOutlineActive(true); // nothing to switch, and no crash
    EXPECT_EQ(toggle->outline.Get(), nullptr);
}

// Asks the possibility provider every frame, as the crosshair's visualiser does in the game.
class AskEveryFrame : public engine::Behaviour {
public:
    game::InteractionPossibilityProvider* provider = nullptr;
    // The answer and the hovered object are thrown away. The question is asked for its side
    // effect: it refreshes the hover state of the pointed Interactive, which the outline follows
    // in the test below.
    void Update() override {
        game::Interactive* hovered = nullptr;
        provider->CanInteract(hovered);
    }
};

// The outline starts switched off, so an enabled outline can only be the work of
// InteractiveOutline. The view stays on the box while it is disabled and enabled again, which
// separates the two conditions: being pointed at and being usable.
TEST_F(InteractionTest, AnInteractiveIsOutlinedOnlyWhileHoveredAsUsable) {
    BuildRig();
    Make("Visualiser")->AddComponent<AskEveryFrame>()->provider = provider;
    game::Interactive* box = MakeBox("Chest", {0.0f, 1.0f, 2.0f}, [](game::Interactive& i) {
        auto* outline = i.gameObject()->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        i.gameObject()->AddComponent<game::InteractiveOutline>();
    });
    auto* outline = box->gameObject()->GetComponent<engine::Outline>();
    LookAt({0.0f, 1.0f, -5.0f}); // behind the view
    Frame();
    EXPECT_FALSE(outline->enabled()) << "not pointed at";
    LookAt({0.0f, 1.0f, 2.0f});
    Frame();
    EXPECT_TRUE(outline->enabled());
    box->Disable(view); // pointed at, but may not be used
    Frame();
    EXPECT_FALSE(outline->enabled());
    box->Enable(view);
    Frame();
    EXPECT_TRUE(outline->enabled());
    LookAt({0.0f, 1.0f, -5.0f}); // behind the view
    Frame();
    EXPECT_FALSE(outline->enabled());
}

class InteractableObjectTest : public InteractionTest {
protected:
    // Hands back the component as its result and the object through go. The outline is added
    // before the InteractableObject, so it is there to be found when the component is created.
    game::InteractableObject* MakeInteractable(GameObject*& go) {
        go = Make("Gold Bar");
        engine::BuildScope scope;
        go->AddComponent<engine::BoxCollider>();
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        return go->AddComponent<game::InteractableObject>();
    }
};

// The layer moves later than the outline lookup: until the first frame has run, a query limited to
// the Interactable layer does not match this object.
TEST_F(InteractableObjectTest, FindsItsOutlineAtCreationAndMovesToTheInteractableLayerAtItsFirstFrame) {
    GameObject* go = nullptr;
    game::InteractableObject* object = MakeInteractable(go);
    EXPECT_EQ(object->outline.Get(), go->GetComponent<engine::Outline>());
    EXPECT_NE(go->layer(), engine::LayerMask::NameToLayer("Interactable"));
    Frame();
    EXPECT_EQ(go->layer(), engine::LayerMask::NameToLayer("Interactable"));
    object->ShowOutline();
    EXPECT_TRUE(object->outline->enabled());
    object->HideOutline();
    EXPECT_FALSE(object->outline->enabled());
    object->Deactivate();
    EXPECT_FALSE(object->Interactable);
    object->Activate();
    EXPECT_TRUE(object->Interactable);
}

TEST_F(InteractableObjectTest, InteractDropsTheHighlightBeforeItsListenersRunAndWorksWithoutAHighlighter) {
    GameObject* go = nullptr;
    game::InteractableObject* object = MakeInteractable(go);
    int heard = 0;
    object->OnInteract.AddListener([&] { ++heard; });
    object->Interact(); // no highlighter in the scene
    EXPECT_EQ(heard, 1);

    view = Make("View");
    view->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    go->transform()->SetPosition({0.0f, 1.0f, 1.5f});
    game::PlayerInteract* highlighter = nullptr;
    {
        engine::BuildScope scope;
        highlighter = view->AddComponent<game::PlayerInteract>();
        highlighter->cam = view->transform();
    }
    Step(0.1f);
    ASSERT_EQ(highlighter->PointedObject(), object);
    // Starts as true so that the last expectation also fails if the listener does not run. Inside
    // the listener it turns false only when both the pointed object and the outline are already
    // cleared.
    bool highlightedWhenHeard = true;
    object->OnInteract.AddListener([&] {
        highlightedWhenHeard = highlighter->PointedObject() != nullptr || object->outline->enabled();
    });
    // Goes through the highlighter this time, and still ends in the object's own OnInteract: heard
    // rises from 1, left by the direct call above, to 2.
    highlighter->Interact();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(highlightedWhenHeard);
}

// Counts how often its answer is worked out.
class CountingProvider : public game::PossibilityProvider {
public:
    int computations = 0;
    bool answer = true;

protected:
    bool UpdateCanDoActionStatus() override {
        ++computations;
        return answer;
    }
};

// The answer is worked out on demand, not by the frame itself: the frame before Disable passes
// with no question asked and computations stays at 2. By then answer is true again, so the false
// that follows comes from the provider being off and not from a new computation.
TEST_F(InteractionTest, APossibilityProviderWorksItsAnswerOutOnceAFrameAndSaysNoWhileOff) {
    auto* provider = Make("Provider")->AddComponent<CountingProvider>();
    Frame();
    EXPECT_TRUE(provider->CanDoAction());
    provider->answer = false;
    EXPECT_TRUE(provider->CanDoAction()) << "this frame's answer is cached";
    EXPECT_EQ(provider->computations, 1);
    Frame();
    EXPECT_FALSE(provider->CanDoAction());
    EXPECT_EQ(provider->computations, 2);
    provider->answer = true;
    Frame();
    provider->Disable(provider);
    EXPECT_FALSE(provider->CanDoAction());
    EXPECT_EQ(provider->computations, 2) << "nothing is worked out while off";
}

} // namespace
} // namespace interaction_test

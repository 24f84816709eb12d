// The hands' prompts and second pointing ray: taking and buying once per press, by key and by
// touch button, only within reach and only what is available; and the highlighter's outline and
// aim point.
#include "game/economy/IStoreObject.h"
#include "game/interaction/InteractableObject.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/interaction/GrabbableObject.h"
#include "game/items/ITakeable.h"
#include "game/player/ObjectGrabber.h"
#include "game/player/ObjectTaker.h"
#include "game/player/Player.h"
#include "game/player/PlayerInteract.h"
#include "game/player/StoreObjectInteractor.h"
#include "game/presentation/MobileControl.h"
#include "game/presentation/UIElement.h"
#include "tests/game/player/PlayerFixture.h"
#include "engine/render/Outline.h"

#include <gtest/gtest.h>

namespace player_tests {
namespace {

using engine::GameObject;

// Test doubles for the two roles: they count what is done to them. Every store item of the game
// is available today, so availability is the double's own switch.
class CountingTakeable : public engine::Behaviour, public game::ITakeable {
public:
    int takes = 0;
    void Take() override { ++takes; }
};
// Reports its availability through a plain field, so a test can change the answer while the object
// stays in view.
class CountingStoreObject : public engine::Behaviour, public game::IStoreObject {
public:
    int purchases = 0;
    bool available = true;
    void Buy() override { ++purchases; }
    bool AvailableToBuy() override { return available; }
};

// A player body with its controller, a view at eye height looking along +Z with the crosshair
// (reach 3 m), the take and buy prompts after it, and the touch set's take and buy buttons.
class Prompts : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        MakeGround();
        body = MakeBody();
        {
            engine::BuildScope scope;
            body.root->AddComponent<game::Player>()->PlayerController = body.controller;
        }
        GameObject* view = Make("View");
        view->transform()->SetPosition({0.0f, 1.6f, 0.0f});
        engine::BuildScope scope;
        crosshair = view->AddComponent<game::PlayerCrosshair>();
        crosshair->rayCastSettings.originTransform = view->transform();
        crosshair->rayCastSettings.distance = 3.0f;
        // The ray takes in the Default layer alone, so a collider on another layer neither blocks
        // it nor counts as pointed at.
        crosshair->rayCastSettings.layerMask = engine::LayerMask::GetMask("Default");
        view->AddComponent<game::ObjectTaker>()->playerCrosshair = crosshair;
        view->AddComponent<game::StoreObjectInteractor>()->playerCrosshair = crosshair;
        GameObject* set = Make("Touch Set");
        buttons = set->AddComponent<game::MobileControl>();
        // Neither button is hidden here, so a hidden one in a test is the prompts' doing. Both
        // hang under the set, and destroying the set takes them with it.
        buttons->TakeBtn = Make("Take", set->transform())->AddComponent<game::UIElement>();
        buttons->BuyBtn = Make("Buy", set->transform())->AddComponent<game::UIElement>();
    }
    // Places a 0.4 m box straight ahead of the view. Its near face is 0.2 m closer than the given
    // distance, so 1.5 puts it at 1.3, within the reach of 3, and 6 puts it at 5.8, beyond it.
    template <class T> T* Put(float distance) {
        GameObject* go = Make("Thing");
        go->transform()->SetPosition({0.0f, 1.6f, distance});
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.4f));
        return go->AddComponent<T>();
    }
    bool TakeShown() const { return buttons->TakeBtn->gameObject()->activeSelf(); }
    bool BuyShown() const { return buttons->BuyBtn->gameObject()->activeSelf(); }

    // One press of the take-and-buy input, on the desktop (E) or on the touch set.
    void PressOnce(bool desktop) {
        // The key is tapped once, while the touch buttons are pressed and stay down through the
        // three frames below. That makes the touch case the one that would count several times if
        // being held were taken for a press.
        if (desktop)
            engine::ScriptedInput::Tap(engine::KeyCode::E);
        else
            engine::ScriptedInput::PressTouch("Take"), engine::ScriptedInput::PressTouch("Buy");
        Frame();
        Frame();
        Frame(); // held on: a press counts once
        // The releases also run in the desktop case, where the touch buttons were not pressed.
        engine::ScriptedInput::ReleaseTouch("Take");
        engine::ScriptedInput::ReleaseTouch("Buy");
        // A frame with the buttons up lets the release be noticed, so the next call counts as a
        // new press.
        Frame();
    }

    Body body;
    game::PlayerCrosshair* crosshair = nullptr;
    game::MobileControl* buttons = nullptr;
};

TEST_F(Prompts, OnePressTakesAndBuysOnceByKeyAndByTouchButton) {
    // Touch goes first because the switch to desktop input happens inside the loop and is not
    // undone before the test ends.
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "key E" : "touch buttons");
        if (desktop) UseDesktopInput();
        auto* takeable = Put<CountingTakeable>(1.5f);
        // Both roles on one object: the same press takes it and buys it in one frame.
        auto* store = takeable->gameObject()->AddComponent<CountingStoreObject>();
        Frames(2);
        EXPECT_TRUE(TakeShown());
        EXPECT_TRUE(BuyShown());
        PressOnce(desktop);
        EXPECT_EQ(takeable->takes, 1);
        EXPECT_EQ(store->purchases, 1);
        // Repeating the press without moving the view shows that an object can be used again while
        // it stays pointed at, once per press.
        PressOnce(desktop);
        EXPECT_EQ(takeable->takes, 2);
        EXPECT_EQ(store->purchases, 2);
        // The object has to go before the second pass, which puts a new one in the same place.
        engine::Object::Destroy(takeable->gameObject());
        Frames(2);
        EXPECT_FALSE(TakeShown()) << "gone: the button hides in the next frame";
        EXPECT_FALSE(BuyShown());
    }
}

TEST_F(Prompts, BeyondReachNeitherButtonShowsAndThePressDoesNothing) {
    auto* takeable = Put<CountingTakeable>(6.0f);
    auto* store = takeable->gameObject()->AddComponent<CountingStoreObject>();
    Frames(2);
    EXPECT_FALSE(TakeShown());
    EXPECT_FALSE(BuyShown());
    // The press is scripted by button name and reaches the input even while the button is hidden.
    // The zero counts therefore show that the prompts themselves check reach.
    PressOnce(false);
    EXPECT_EQ(takeable->takes, 0);
    EXPECT_EQ(store->purchases, 0);
}

TEST_F(Prompts, AnObjectThatIsNotAvailableHidesTheBuyButtonAndIsNotBought) {
    auto* store = Put<CountingStoreObject>(1.5f);
    // The object stays in reach and in view throughout, so availability is the one thing that
    // decides whether the button shows.
    store->available = false;
    Frames(2);
    EXPECT_FALSE(BuyShown());
    PressOnce(false);
    EXPECT_EQ(store->purchases, 0);
    store->available = true;
    // One frame brings the button back with the view unmoved, so availability is asked again while
    // the same object is pointed at, not just when it is first seen.
    Frames(1);
    EXPECT_TRUE(BuyShown());
}

TEST_F(Prompts, WithoutATouchSetNeitherPromptDoesAnything) {
    auto* takeable = Put<CountingTakeable>(1.5f);
    // From here on the buttons pointer must not be used, which rules out TakeShown and BuyShown.
    // PressOnce is still fine because it goes through the scripted input and does not touch the
    // set.
    engine::Object::Destroy(buttons->gameObject());
    Frames(2);
    PressOnce(false);
    EXPECT_EQ(takeable->takes, 0);
}

// The highlighter on a camera at eye height looking along +Z, stepped in physics steps.
class Highlighter : public PlayerFixture {
protected:
    // The hands sit on an object of their own and start out empty. A test can then put something
    // in them without moving the camera.
    void SetUp() override {
        PlayerFixture::SetUp();
        cam = Make("Camera");
        cam->transform()->SetPosition({0.0f, 1.6f, 0.0f});
        engine::BuildScope scope;
        grabber = Make("Hands")->AddComponent<game::ObjectGrabber>();
        pointer = cam->AddComponent<game::PlayerInteract>();
        pointer->cam = cam->transform();
        pointer->grabber = grabber;
    }
    game::InteractableObject* Loot(const char* name, float x) {
        GameObject* go = Make(name);
        go->transform()->SetPosition({x, 1.6f, 1.5f});
        engine::BuildScope scope;
        go->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        auto* outline = go->AddComponent<engine::Outline>();
        // The outline starts switched off, so one that is on in a test has been switched on by the
        // highlighter.
        outline->SetEnabled(false);
        return go->AddComponent<game::InteractableObject>();
    }
    // Turns the camera towards a point and then runs 0.1 s, so that physics steps pass and the
    // highlighter casts in the new direction. The point must differ from the camera's position,
    // since a zero vector gives no direction.
    void LookAt(glm::vec3 point) {
        cam->transform()->SetRotation(engine::Quat::LookRotation(point - cam->transform()->position()));
        Step(0.1f);
    }
    static bool Outlined(game::InteractableObject* o) { return o->outline->enabled(); }

    GameObject* cam = nullptr;
    game::ObjectGrabber* grabber = nullptr;
    game::PlayerInteract* pointer = nullptr;
};

TEST_F(Highlighter, OutlinesThePointedObjectForgetsTheOneLeftAndSkipsWhatIsSwitchedOff) {
    // The boxes are 0.3 wide and centred at x -0.5 and 0.5, so there is a gap between them and a
    // look at one cannot hit the other.
    game::InteractableObject* a = Loot("A", -0.5f);
    game::InteractableObject* b = Loot("B", 0.5f);
    EXPECT_EQ(game::PlayerInteract::Instance(), pointer);
    LookAt({-0.5f, 1.6f, 1.5f});
    EXPECT_EQ(pointer->PointedObject(), a);
    EXPECT_TRUE(Outlined(a));
    // The view goes straight from A to B with no empty look in between, so one change of target
    // has to switch the old outline off and the new one on.
    LookAt({0.5f, 1.6f, 1.5f});
    EXPECT_EQ(pointer->PointedObject(), b);
    EXPECT_FALSE(Outlined(a));
    EXPECT_TRUE(Outlined(b));
    LookAt({0.0f, 6.0f, 1.5f}); // nothing
    EXPECT_EQ(pointer->PointedObject(), nullptr);
    EXPECT_FALSE(Outlined(b));

    // A is switched off while nothing is pointed at, then looked at from the same angle that
    // highlighted it earlier. Being switched off is all that has changed.
    a->Deactivate();
    LookAt({-0.5f, 1.6f, 1.5f});
    EXPECT_EQ(pointer->PointedObject(), nullptr) << "a switched-off object is not highlighted";
    EXPECT_FALSE(Outlined(a));
}

TEST_F(Highlighter, WhileTheHandsHoldSomethingTheHighlightStaysWhereItWas) {
    game::InteractableObject* a = Loot("A", -0.5f);
    game::InteractableObject* b = Loot("B", 0.5f);
    LookAt({-0.5f, 1.6f, 1.5f});
    GameObject* held = Make("Held");
    held->AddComponent<engine::Rigidbody>();
    // The field is set directly, without going through a grab, which is enough for the hands to
    // count as full. The held object has no collider, so it cannot get in the way of the ray.
    grabber->grabbableObject = held->AddComponent<game::GrabbableObject>();
    LookAt({0.5f, 1.6f, 1.5f});
    // The view now rests on B, yet both the pointed object and its outline stay with A: full hands
    // freeze the highlight, they do not clear it.
    EXPECT_EQ(pointer->PointedObject(), a);
    EXPECT_TRUE(Outlined(a));
    EXPECT_FALSE(Outlined(b));
}

TEST_F(Highlighter, ADestroyedPointedObjectReadsAsNone) {
    game::InteractableObject* a = Loot("A", 0.0f);
    LookAt({0.0f, 1.6f, 1.5f});
    // The object is destroyed while it is still the pointed one, so the highlighter is left with a
    // target that no longer exists.
    engine::Object::Destroy(a->gameObject());
    Frame();
    EXPECT_EQ(pointer->PointedObject(), nullptr);
    pointer->ResetHighlightObject(); // harmless
    // There are no checks after these two calls. The test passes if both cope with having no
    // target.
    pointer->Interact();
}

TEST_F(Highlighter, TheAimPointIsTheHitOrTwoUnitsAheadWhenNothingIsHit) {
    LookAt({0.0f, 1.6f, 10.0f});
    // The look-at point, 10 m away, gives just the direction. With nothing to hit, the aim point
    // lies two units along it, at z 2.
    EXPECT_NEAR(glm::length(pointer->GetRaycastPoint() - glm::vec3(0.0f, 1.6f, 2.0f)), 0.0f, 1e-4f);
    GameObject* wall = Make("Wall");
    // The wall is 0.2 thick and centred at z 1, so its near face is at 0.9, closer than the
    // two-unit fallback.
    wall->transform()->SetPosition({0.0f, 1.6f, 1.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 0.2f});
    // The camera does not turn this time. The steps let the new wall be found from the same view.
    Step(0.1f);
    EXPECT_NEAR(glm::length(pointer->GetRaycastPoint() - glm::vec3(0.0f, 1.6f, 0.9f)), 0.0f, 1e-3f);
}

} // namespace
} // namespace player_tests

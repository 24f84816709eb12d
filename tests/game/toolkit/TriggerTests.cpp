/*
 * Exercises the trigger components from entry to announcement. A container lists the player
 * markers that entered its area and raises OnUpdated; a composite or a show-if component listens
 * to it and reacts when the tracked player's presence changes. Most tests call the enter and exit
 * callbacks by hand, while one moves a kinematic body through an area to prove that physics
 * reaches the same path. The remaining cases cover simple, type and position triggers. Results are
 * read from counters or from the shared log, where the order of words is the order of
 * announcements.
 */
#include "game/toolkit/PlayerCompositeTrigger.h"
#include "game/toolkit/PlayerInAreaContainer.h"
#include "game/toolkit/PositionTrigger.h"
#include "game/toolkit/ShowIfPlayerInArea.h"
#include "game/toolkit/SimpleTrigger.h"
#include "game/toolkit/TriggersTriggers.h"
#include "game/toolkit/TypeTrigger.h"
#include "tests/game/toolkit/GameFixture.h"
#include "game/player/PlayerCollider.h"
#include "game/player/PlayerData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::CallLog;

namespace {

// Contacts are delivered by calling the trigger callbacks with real colliders, as the physics
// step does, so each case controls exactly which pair enters or leaves.
class TriggerTest : public game_tests::GameFixture {
protected:
    engine::Collider* MakeCollider(engine::GameObject* go) { return go->AddComponent<engine::BoxCollider>(); }
    // The player: one object with the marker and two colliders.
    void MakePlayer() {
        player = Make("Player");
        marker = player->AddComponent<PlayerCollider>();
        body = MakeCollider(player);
        feet = player->AddComponent<engine::SphereCollider>();
    }
    PlayerInAreaContainer* MakeArea(const char* name) {
        auto* go = Make(name);
        MakeCollider(go)->SetIsTrigger(true);
        return go->AddComponent<PlayerInAreaContainer>();
    }
    // Builds a composite that tracks the current marker, so MakePlayer has to run first unless the
    // test sets the target itself.
    PlayerCompositeTrigger* MakeComposite(std::vector<PlayerInAreaContainer*> areas,
                                          bool forceAtStart = false) {
        auto* c = AddConfigured<PlayerCompositeTrigger>(Make("Composite"), [&](PlayerCompositeTrigger& t) {
            t.target = marker;
            for (auto* a : areas)
                t.containers.emplace_back(a);
            t.updateIfStateTheSameAtStart = forceAtStart;
        });
        // The code events and the designer events differ only in their names' spelling. Each
        // writes its own word, so a joined log such as "entered onEntered" also fixes the order
        // between the two kinds.
        c->OnEnteredEvent.AddListener([this] { log.Add("entered"); });
        c->OnExitEvent.AddListener([this] { log.Add("exit"); });
        c->onEntered.AddListener([this] { log.Add("onEntered"); });
        c->onExit.AddListener([this] { log.Add("onExit"); });
        return c;
    }

    // Counted by listeners on a container, which also fire when the fixture tears the scene
    // down (the container's disable notifies): it must outlive the test body.
    int updates = 0;
    engine::GameObject* player = nullptr;
    PlayerCollider* marker = nullptr;
    engine::Collider* body = nullptr;
    engine::Collider* feet = nullptr;
    CallLog log;
};

TEST_F(TriggerTest, SimpleTriggerFiresOnEveryMarkedEntry) {
    auto* trigger = Make("Trigger")->AddComponent<SimpleTrigger>();
    int fired = 0;
    trigger->OnTriggered.AddListener([&] { log.Add("code"); });
    trigger->onTriggered.AddListener([&] {
        log.Add("designer");
        ++fired;
    });
    auto* marked = Make("Marked");
    marked->AddComponent<TriggersTriggers>();
    auto* markedCollider = MakeCollider(marked);
    auto* plainCollider = MakeCollider(Make("Plain"));

    // The unmarked collider goes first and must add nothing. The two marked entries have no exit
    // between them, so the trigger keeps no memory of who is inside.
    trigger->OnTriggerEnter(plainCollider);
    trigger->OnTriggerEnter(markedCollider);
    trigger->OnTriggerEnter(markedCollider);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(log.Joined(), "code designer code designer");

    // Deactivation after firing is opt-in: with the flag still off, the entries above left the
    // object active.
    trigger->disableOnTrigger = true;
    trigger->OnTriggerEnter(markedCollider);
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(TriggerTest, ContainerListsEachPlayerOnceAndTheFirstExitRemovesIt) {
    MakePlayer();
    auto* area = MakeArea("Area");
    area->OnUpdated.AddListener([this] { ++updates; });

    area->OnTriggerEnter(body);
    area->OnTriggerEnter(feet);
    EXPECT_TRUE(area->Contains(marker));
    EXPECT_EQ(area->GetContainedObjects().size(), 1u);
    // Two colliders of one player entered, but the second found the marker already listed and
    // raised no update.
    EXPECT_EQ(updates, 1);

    area->OnTriggerExit(body);
    EXPECT_FALSE(area->Contains(marker)) << "removed although the feet are still inside";
    EXPECT_FALSE(area->GetContainsAnything());
    // The marker went with the body's exit, so this exit finds nothing to remove; the count stays
    // at 2, one for the entry and one for the removal.
    area->OnTriggerExit(feet);
    EXPECT_EQ(updates, 2);

    area->OnTriggerEnter(MakeCollider(Make("Crate")));
    EXPECT_EQ(updates, 2) << "no marker, nothing listed";
}

TEST_F(TriggerTest, DisablingTheContainerEmptiesItAndAlwaysNotifies) {
    MakePlayer();
    auto* area = MakeArea("Area");
    area->OnUpdated.AddListener([this] { ++updates; });
    area->OnTriggerEnter(body);
    static_cast<engine::Component*>(area)->SetEnabled(false);
    EXPECT_FALSE(area->GetContainsAnything());
    // One update came from the entry and one from the disable that emptied the list.
    EXPECT_EQ(updates, 2);
    // Of this enable and disable pair just the disable notifies, which takes the count from 2 to
    // 3.
    static_cast<engine::Component*>(area)->SetEnabled(true);
    static_cast<engine::Component*>(area)->SetEnabled(false);
    EXPECT_EQ(updates, 3) << "notified even when it was already empty";
}

TEST_F(TriggerTest, DestroyedMemberStaysListedAsNoneUntilDisabled) {
    MakePlayer();
    auto* area = MakeArea("Area");
    auto* other = Make("Other");
    other->AddComponent<PlayerCollider>();
    area->OnTriggerEnter(MakeCollider(other));
    engine::Object::Destroy(other);
    Frame();
    // An entry whose object is gone still counts as content, so code that walks the list must
    // check each reference for null.
    EXPECT_TRUE(area->GetContainsAnything()) << "no exit for a destroyed object";
    ASSERT_EQ(area->GetContainedObjects().size(), 1u);
    EXPECT_EQ(area->GetContainedObjects()[0].Get(), nullptr);
    // The listed reference reads as null by now, yet asking for null must not match it.
    EXPECT_FALSE(area->Contains(nullptr));
}

TEST_F(TriggerTest, CompositeAnnouncesHookThenCodeThenDesignerAndIgnoresMovesBetweenAreas) {
    class Hooked : public PlayerCompositeTrigger {
    public:
        CallLog* log = nullptr;

    protected:
        void OnEntered() override { log->Add("hook"); }
        void OnExit() override { log->Add("hookExit"); }
    };
    MakePlayer();
    auto* first = MakeArea("First");
    auto* second = MakeArea("Second");
    auto* trigger = AddConfigured<Hooked>(Make("Safe area"), [&](Hooked& t) {
        t.target = marker;
        // Both areas feed one composite, which counts the player as inside while at least one of
        // them lists the marker.
        t.containers = {first, second};
        t.log = &log;
    });
    trigger->OnEnteredEvent.AddListener([this] { log.Add("entered"); });
    trigger->onEntered.AddListener([this] { log.Add("onEntered"); });
    Frame();
    EXPECT_EQ(log.Joined(), "") << "outside at start, same as stored: nothing announced";

    first->OnTriggerEnter(body);
    EXPECT_EQ(log.Joined(), "hook entered onEntered");
    log.Clear();
    // The second area is entered before the first is left, so the player is listed somewhere at
    // every step. In the reverse order there would be a moment outside both.
    second->OnTriggerEnter(body);
    first->OnTriggerExit(body);
    EXPECT_EQ(log.Joined(), "") << "moving between overlapping areas stays inside";
    EXPECT_TRUE(trigger->IsInside());

    // The first area is already empty. Disabling the second clears its list and raises OnUpdated,
    // and that makes the composite look again and find the player in neither.
    static_cast<engine::Component*>(second)->SetEnabled(false);
    // No exit listeners were added in this test, so the hook is the only one to write.
    EXPECT_EQ(log.Joined(), "hookExit") << "disabling the only area that held the player";
    EXPECT_FALSE(trigger->IsInside());
}

TEST_F(TriggerTest, ForcedStartAnnouncesExitWhileOutside) {
    MakePlayer();
    auto* area = MakeArea("Area");
    // The player is outside, which equals the stored state, so without the flag the first frame
    // would be silent, as in the test above.
    MakeComposite({area}, /*forceAtStart*/ true);
    Frame();
    EXPECT_EQ(log.Joined(), "exit onExit");
}

TEST_F(TriggerTest, CompositeTakesThePlayerFromTheLocator) {
    MakePlayer();
    AddConfigured<PlayerData>(Make("Player Data"), [&](PlayerData& d) { d.playerCollider = marker; });
    auto* area = MakeArea("Area");
    // The entry happens before the composite exists, so it cannot have heard the update. Being
    // inside after one frame must come from its own check of the container at start.
    area->OnTriggerEnter(body);
    auto* trigger = AddConfigured<PlayerCompositeTrigger>(Make("Composite"), [&](PlayerCompositeTrigger& t) {
        t.containers = {area};
        // The target is left unset here; with this flag the composite takes it from PlayerData.
        t.setFromPlayerInstance = true;
    });
    Frame();
    EXPECT_TRUE(trigger->IsInside());
    EXPECT_EQ(trigger->target.Get(), marker);
}

TEST_F(TriggerTest, DestroyedListenersUnsubscribeFromTheirContainer) {
    MakePlayer();
    auto* area = MakeArea("Area");
    auto* composite = MakeComposite({area});
    auto* shown = Make("Hint");
    auto* show = AddConfigured<ShowIfPlayerInArea>(Make("Show"), [&](ShowIfPlayerInArea& s) {
        s.playerInAreaContainer = area;
        s.showTargets = {shown};
    });
    EXPECT_FALSE(shown->activeSelf()) << "applied once at creation";
    // One subscription belongs to the composite and one to the show-if component.
    EXPECT_EQ(area->OnUpdated.ListenerCount(), 2u);
    area->OnTriggerEnter(body);
    EXPECT_TRUE(shown->activeSelf());

    engine::Object::Destroy(composite->gameObject());
    engine::Object::Destroy(show->gameObject());
    Frame();
    // The area outlives both listeners. A subscription left behind would let its next update call
    // into a destroyed component.
    EXPECT_EQ(area->OnUpdated.ListenerCount(), 0u);
}

TEST_F(TriggerTest, RealContactsDriveTheCompositeTrigger) {
    auto* walker = Make("Walker");
    walker->transform()->SetPosition({-10, 0, 0});
    auto* walkerMarker = walker->AddComponent<PlayerCollider>();
    MakeCollider(walker);
    auto* walkerBody = walker->AddComponent<engine::Rigidbody>();
    walkerBody->SetIsKinematic(true);
    auto* area = MakeArea("Area");
    // A size of 4 reaches 2 units to either side of the centre, so the walker is outside at x =
    // -10, inside at 0 and outside again at 10.
    static_cast<engine::BoxCollider*>(area->GetComponent<engine::Collider>())->SetSize({4, 4, 4});
    auto* trigger = MakeComposite({area});
    // MakePlayer is not called in this test, so MakeComposite was given a null marker. The real
    // one is set before the first frame runs.
    trigger->target = walkerMarker;
    Frames(3);
    EXPECT_EQ(log.Joined(), "");

    walkerBody->MovePosition({0, 0, 0});
    // Contacts now come from the physics step and not from a direct call, so several frames pass
    // before the log is read.
    Frames(5);
    EXPECT_TRUE(area->Contains(walkerMarker));
    EXPECT_EQ(log.Joined(), "entered onEntered");
    walkerBody->MovePosition({10, 0, 0});
    Frames(5);
    EXPECT_EQ(log.Joined(), "entered onEntered exit onExit");
}

TEST_F(TriggerTest, TypeTriggerForgetsOnlyOnTheRememberedExit) {
    MakePlayer();
    auto* trigger = Make("Type")->AddComponent<TypeTrigger<PlayerCollider>>();
    int exits = 0;
    trigger->OnExit.AddListener([&] { ++exits; });
    auto* other = Make("Other");
    other->AddComponent<PlayerCollider>();
    auto* otherCollider = MakeCollider(other);

    trigger->OnTriggerEnter(body);
    // The second entry replaces the remembered player, although the first has not left.
    trigger->OnTriggerEnter(otherCollider);
    EXPECT_EQ(trigger->GetInside(), other->GetComponent<PlayerCollider>());
    // The body belongs to the player that was replaced, so its exit neither raises OnExit nor
    // clears what is remembered.
    trigger->OnTriggerExit(body);
    EXPECT_EQ(exits, 0);
    trigger->OnTriggerExit(otherCollider);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(trigger->GetInside(), nullptr);
}

TEST_F(TriggerTest, PositionTriggerTestsTheFirstSelectedAxisOnce) {
    auto* origin = Make("Origin");
    auto* object = Make("Object");
    auto* trigger = AddConfigured<PositionTrigger>(Make("Position"), [&](PositionTrigger& t) {
        t.originTransform = origin;
        t.objectTransform = object;
        t.axisToCount = {true, false, true};
        t.triggerPositionDifference = {5, 0, 1};
        t.greaterThan = true;
    });
    int fired = 0;
    trigger->OnTriggered.AddListener([&] { ++fired; });
    // The z difference of 10 is beyond its threshold of 1, but the x difference is 0 against 5. A
    // trigger that accepted any selected axis would fire here.
    object->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_EQ(fired, 0) << "z is selected too, but only x counts";
    object->transform()->SetPosition({5, 0, 0});
    Frame();
    object->transform()->SetPosition({0, 0, 0});
    Frame();
    object->transform()->SetPosition({6, 0, 0});
    Frame();
    EXPECT_EQ(fired, 1) << "once, even after leaving and re-entering";

    trigger->triggerMultipleTimes = true;
    // The object still stands at x = 6, and the trigger now fires on each frame in which the
    // condition holds: 1 + 2 = 3.
    Frames(2);
    EXPECT_EQ(fired, 3);
    // The comparison is reversed: 6 is not below 5, so the count stays at 3.
    trigger->greaterThan = false;
    Frame();
    EXPECT_EQ(fired, 3);
}

} // namespace

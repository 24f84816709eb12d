/*
 * Checks the instance pools and the slot list with prefabs registered by the fixture, each an
 * object carrying one empty marker component. A pool is filled by the time MakePool returns,
 * unless optimised initialisation spreads the work over frames, so tests can read the made
 * instances first and compare what is handed out against them. Destruction takes two steps: the
 * request shows at once, while the object leaves its parent when a frame runs. The slot tests
 * reuse the pool fixture for its templates and number slots by creation to compare their order.
 */
#include "game/toolkit/GameObjectsQueuePool.h"
#include "game/toolkit/QueuePool.h"
#include "game/toolkit/SlotsProvider.h"
#include "game/toolkit/TakeReturnPool.h"
#include "tests/game/toolkit/GameFixture.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

struct PoolItem : engine::Behaviour {};
struct Slot : engine::Behaviour {};

class PoolTest : public game_tests::GameFixture {
protected:
    // The base SetUp runs first, so the templates are registered after its reset and not before
    // it.
    void SetUp() override {
        GameFixture::SetUp();
        // Prefabs are found by these names, so they must match the strings in MakePool and
        // MakeSlots.
        engine::Templates::Register("Test Pool Item",
                                    [](engine::GameObject& root) { root.AddComponent<PoolItem>(); });
        engine::Templates::Register("Test Slot", [](engine::GameObject& root) { root.AddComponent<Slot>(); });
    }

    template <class Pool>
    Pool* MakePool(int size, bool optimize = false, engine::GameObject* parent = nullptr) {
        // The settings go in through AddConfigured because instances already exist when it
        // returns; prefab, parent and size must be known by then.
        return AddConfigured<Pool>(Make("Pool"), [&](Pool& p) {
            p.instancePrefab = {
                std::string(std::is_same_v<Pool, GameObjectsQueuePool> ? "Test Slot" : "Test Pool Item")};
            p.poolParent = parent;
            p.poolSize = size;
            p.optimizeInitialization = optimize;
        });
    }
};

TEST_F(PoolTest, QueuePoolHandsOutInRotation) {
    auto* pool = MakePool<QueuePool<PoolItem>>(3);
    const auto& made = pool->GetAllPoolObjects();
    ASSERT_EQ(made.size(), 3u);
    std::vector<PoolItem*> got;
    // Five requests to a pool of three have to wrap round: indices 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i)
        got.push_back(pool->GetNextObject());
    std::vector<PoolItem*> expected = {made[0].Get(), made[1].Get(), made[2].Get(), made[0].Get(),
                                       made[1].Get()};
    EXPECT_EQ(got, expected);
}

TEST_F(PoolTest, QueuePoolMakesALostInstanceAgainInItsTurn) {
    engine::GameObject* parent = Make("Parent");
    auto* pool = MakePool<QueuePool<PoolItem>>(3, false, parent);
    PoolItem* first = pool->GetNextObject();
    PoolItem* second = pool->GetNextObject();
    // Completes the round, so the next request falls to index 0, the first of the two instances
    // lost below.
    pool->GetNextObject();
    // One went with the object a user hung it on (already marked), one was gone for good.
    engine::GameObject* elsewhere = Make("Elsewhere");
    first->transform()->SetParent(elsewhere->transform());
    engine::Object::Destroy(elsewhere);
    engine::Object::Destroy(second->gameObject());
    Frame();

    PoolItem* again = pool->GetNextObject();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->parent(), parent->transform()) << "made as the pool makes its own";
    EXPECT_NE(pool->GetNextObject(), nullptr);
    // The replacement takes over the lost instance's place in the list, so the order of rotation
    // and the size of 3 are kept.
    EXPECT_EQ(pool->GetAllPoolObjects()[0].Get(), again);
    for (const auto& r : pool->GetAllPoolObjects()) EXPECT_TRUE(r);
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 3u);
}

TEST_F(PoolTest, EmptyQueuePoolGivesNone) {
    auto* pool = MakePool<QueuePool<PoolItem>>(0);
    // With nothing made there is nothing to rotate through, and the call has to answer with null.
    EXPECT_EQ(pool->GetNextObject(), nullptr);
}

TEST_F(PoolTest, TakeReturnPoolLendsLastInFirstOut) {
    auto* pool = MakePool<TakeReturnPool<PoolItem>>(2);
    pool->logNoFreeObjects = true;
    const auto& made = pool->GetAllPoolObjects();
    PoolItem *first = nullptr, *second = nullptr, *third = nullptr;
    ASSERT_TRUE(pool->TakeObject(first));
    EXPECT_EQ(first, made[1].Get()) << "before any return the last created is lent first";
    ASSERT_TRUE(pool->TakeObject(second));
    // Both instances are out. The pool does not grow to meet a third request; it refuses and
    // leaves the pointer null.
    EXPECT_FALSE(pool->TakeObject(third));
    EXPECT_EQ(third, nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "No free objects available!"));

    pool->ReturnObject(first);
    ASSERT_TRUE(pool->TakeObject(third));
    EXPECT_EQ(third, first);
}

TEST_F(PoolTest, TakeReturnPoolNeverLendsOneInstanceTwice) {
    auto* pool = MakePool<TakeReturnPool<PoolItem>>(2);
    PoolItem *a = nullptr, *b = nullptr;
    ASSERT_TRUE(pool->TakeObject(a));
    pool->ReturnObject(a);
    pool->ReturnObject(a); // a second return is ignored
    // An item from outside has to be refused as well, or the pool would lend out something it did
    // not make.
    pool->ReturnObject(Make("Stranger")->AddComponent<PoolItem>());
    ASSERT_TRUE(pool->TakeObject(a));
    ASSERT_TRUE(pool->TakeObject(b));
    EXPECT_NE(a, b);
    // Two takes must empty a pool of two. A third success would mean that the repeated return or
    // the stranger had been added to the free ones.
    PoolItem* none = nullptr;
    EXPECT_FALSE(pool->TakeObject(none)) << "silent without logNoFreeObjects";
    EXPECT_FALSE(engine::Log::Contains("No free objects available!"));
}

TEST_F(PoolTest, InstancesArePlacedUnderTheParent) {
    auto* parent = Make("Sounds");
    // Moving and turning the parent makes the two placements differ: an instance lands at the
    // world origin by default, and at the parent's (5, 0, 0) with spawnInLocalPosition.
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetRotation(engine::Quat::Euler(0, 45, 0));
    auto* atOrigin = MakePool<QueuePool<PoolItem>>(1, false, parent);
    auto* local = AddConfigured<QueuePool<PoolItem>>(Make("Local Pool"), [&](QueuePool<PoolItem>& p) {
        p.instancePrefab = {"Test Pool Item"};
        p.poolParent = parent;
        p.poolSize = 1;
        p.spawnInLocalPosition = true;
    });
    engine::Transform* a = atOrigin->GetNextObject()->transform();
    engine::Transform* b = local->GetNextObject()->transform();
    EXPECT_EQ(a->parent(), parent->transform());
    EXPECT_NEAR(glm::length(a->position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(b->position() - glm::vec3(5, 0, 0)), 0.0f, 1e-5f);
    // The world rotation stays identity although the parent is turned by 45 degrees, so the
    // parent's position is followed but not its rotation.
    EXPECT_NEAR(engine::Quat::Angle(b->rotation(), engine::Quat::Identity()), 0.0f, 1e-3f);
}

TEST_F(PoolTest, OptimizedInitialisationMakesOnePerFrameFirstAtOnce) {
    auto* pool = MakePool<GameObjectsQueuePool>(3, /*optimize*/ true);
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 1u);
    // Asked for before any frame has run, which is why the first instance cannot wait for one.
    EXPECT_NE(pool->GetNextObject(), nullptr);
    Frame();
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 2u);
    // One of these three frames makes the third instance; the other two must add nothing.
    Frames(3);
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 3u) << "never grows beyond its size";
}

// Adds a record of slots in order of creation, so a placement can be compared as a short string
// such as "S 3 2 1".
class SlotsTest : public PoolTest {
protected:
    SlotsProvider<Slot>* MakeSlots(engine::GameObject* parent, engine::Transform* start = nullptr,
                                   bool above = false, bool reverse = false) {
        return AddConfigured<SlotsProvider<Slot>>(Make("Slots"), [&](SlotsProvider<Slot>& s) {
            s.slotPrefab = {"Test Slot"};
            s.slotsParent = parent;
            s.startingPointChild = start;
            s.spawnAboveStartingPoint = above;
            s.reverseOrder = reverse;
            s.log = true;
        });
    }
    // Children of `parent` as names: the starting child "S", slots by creation number.
    std::string Order(engine::GameObject* parent) {
        std::string out;
        for (auto* child : parent->transform()->children()) {
            // Remains for a child that is neither the start nor remembered, so a missing Remember
            // call shows up in the compared string.
            std::string name = "?";
            if (child->gameObject()->name == "Start") name = "S";
            for (std::size_t i = 0; i < created.size(); ++i)
                if (created[i] == child->gameObject()) name = std::to_string(i + 1);
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
    // Appends just the slots not seen before, so numbers already given stay the same over repeated
    // calls. It has to run before slots are destroyed, because one that has left the list can no
    // longer be numbered.
    void Remember(SlotsProvider<Slot>* slots) {
        for (auto& s : slots->GetSlots())
            if (std::find(created.begin(), created.end(), s->gameObject()) == created.end())
                created.push_back(s->gameObject());
    }
    std::vector<engine::GameObject*> created;
};

TEST_F(SlotsTest, RequestDestroysTheOldestFirst) {
    auto* parent = Make("Grid");
    auto* slots = MakeSlots(parent);
    slots->RequestSlots(3);
    Remember(slots);
    EXPECT_TRUE(engine::Log::Contains("Creating 3 slots"));
    auto& list = slots->RequestSlots(1);
    EXPECT_TRUE(engine::Log::Contains("Destroying 2 slots"));
    ASSERT_EQ(list.size(), 1u);
    // Of the slots 1, 2 and 3 the newest is left: the two surplus ones are taken from the oldest
    // end.
    EXPECT_EQ(list[0]->gameObject(), created[2]);
    // Read before the frame, while the marked objects still exist.
    EXPECT_TRUE(created[0]->IsDestroyRequested());
    EXPECT_TRUE(created[1]->IsDestroyRequested());
    Frame();
    EXPECT_EQ(parent->transform()->childCount(), 1);

    engine::Log::Clear();
    // Asking for the count already held is handled as shrinking by 0, hence the message. The log
    // was cleared so that an earlier line cannot satisfy the check.
    slots->RequestSlots(1);
    EXPECT_TRUE(engine::Log::Contains("Destroying 0 slots"));
    slots->RequestSlots(-2);
    EXPECT_TRUE(slots->GetSlots().empty()) << "a negative count acts as 0";
}

TEST_F(SlotsTest, SlotDestroyedElsewhereIsOnlyDroppedFromTheList) {
    auto* parent = Make("Grid");
    auto* slots = MakeSlots(parent);
    slots->RequestSlots(2);
    Remember(slots);
    engine::Object::Destroy(created[0]);
    Frame();
    // One live slot remains and one is wanted, so the survivor must stay and must not be marked
    // for destruction.
    slots->RequestSlots(1);
    ASSERT_EQ(slots->GetSlots().size(), 1u);
    EXPECT_EQ(slots->GetSlots()[0]->gameObject(), created[1]);
    EXPECT_FALSE(created[1]->IsDestroyRequested());
}

TEST_F(SlotsTest, PlacementAroundTheStartingChild) {
    struct Case {
        const char* name;
        bool withStart, above, reverse;
        const char* order;
    };
    // By default each new slot goes directly behind the start and pushes the earlier ones back: S
    // 1, then S 2 1, then S 3 2 1. Above the start each goes directly in front of it: 1 S, 1 2 S,
    // 1 2 3 S. With no start, new slots go last, or first when reversed.
    const Case cases[] = {
        {"after the starting child, newest nearest", true, false, false, "S 3 2 1"},
        {"before the starting child, oldest first", true, true, false, "1 2 3 S"},
        {"no starting child: appended", false, false, false, "1 2 3"},
        {"no starting child, reversed: in front of the earlier ones", false, false, true, "3 2 1"},
    };
    for (auto& c : cases) {
        // Restarts the numbering at 1 and drops the pointers to the previous case's slots.
        created.clear();
        auto* parent = Make("Grid");
        // Order recognises the starting child by this exact name. A null start selects the cases
        // without one.
        engine::Transform* start = c.withStart ? Make("Start", parent->transform())->transform() : nullptr;
        auto* slots = MakeSlots(parent, start, c.above, c.reverse);
        slots->RequestSlots(3);
        Remember(slots);
        EXPECT_EQ(Order(parent), c.order) << c.name;
        slots->RequestSlots(0);
        Frame();
    }
}

} // namespace

// Item spawners: world items of new instances at their points, under their parent, thrown when
// asked, marked as laid by their section; nothing parented, thrown or announced when the factory
// makes none. And the older spawner kept beside them, with its own rules.
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/world/ItemConfigsSpawner.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/LevelSection.h"
#include "game/world/NumberProbabilities.h"
#include "game/world/PreciseSpawner.h"
#include "tests/game/world/WorldFixture.h"
#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <tuple>

namespace world_tests {
namespace {

using engine::GameObject;

// Runs spawners on small hand-built scenes and inspects what they leave behind: the parent, pose,
// section mark and velocity of the items, and the number of events. The fixture registers a crate
// template, a config pointing to it and a table with that config as its sole entry, so the kind of
// item is known in advance. A test supplies points and a fixed count, attaches its listener if it
// needs one, calls Spawn and then searches the whole scene for items. Because that search is
// global, spawners run in a loop must have their items removed between rounds.
class ItemSpawners : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Templates::Register("Test.Crate", [](GameObject& root) {
            auto* body = root.AddComponent<engine::Rigidbody>();
            // The throw test depends on this mass: an impulse of 6 on 2 kg gives a speed of 3.
            body->SetMass(2.0f);
            // Without gravity an item keeps the height of its point, and a thrown one gains no
            // downward speed.
            body->SetUseGravity(false);
            root.AddComponent<engine::BoxCollider>();
            // Called last, when the body and collider are already on the root. The throw test
            // later reaches the body through the world item.
            root.AddComponent<game::WorldItemObject>()->FillReferences();
        });
        // The counter is static and goes up for each test, so no two tests create an asset under
        // the same path.
        kind =
            engine::AssetDatabase::Create<game::ItemConfig>("Tests/Items/Crate" + std::to_string(++counter_));
        kind->ID = "crate";
        kind->WorldItemPrefab = engine::TemplateRef{"Test.Crate"};
        items = MakeTable<game::ItemsProbabilities>("Items");
        // A single entry leaves nothing to chance in the choice of item. The last two fields are
        // the cap, off here; the older spawner's test turns it on with a limit of 1.
        items->ProbabilitiesList = {{100, kind, false, 0}};
    }

    // A table with one entry yields the same number on any roll, so a test gets exactly n picks.
    game::NumberProbabilities* Count(int n) {
        auto* t = MakeTable<game::NumberProbabilities>("Count");
        t->ProbabilitiesList = {{100, n, false, 0}};
        return t;
    }

    std::vector<game::TransformRef> Points(GameObject* under, int n) {
        std::vector<game::TransformRef> points;
        for (int i = 0; i < n; ++i) {
            auto* p = Make("Point", under->transform());
            // Points stand two units apart at x 0, 2, 4 and so on, which lets a test tell from x
            // alone which point an item came from. The 30 degree turn shows whether rotation is
            // copied too.
            p->transform()->SetPosition({static_cast<float>(i) * 2.0f, 1.0f, 30.0f});
            p->transform()->SetRotation(engine::Quat::Euler(0.0f, 30.0f, 0.0f));
            points.emplace_back(p->transform());
        }
        return points;
    }

    static std::vector<game::WorldItemObject*> Items() {
        return engine::FindObjectsOfType<game::WorldItemObject>();
    }

    game::ItemConfig* kind = nullptr;
    game::ItemsProbabilities* items = nullptr;

private:
    static inline int counter_ = 0;
};

TEST_F(ItemSpawners, ItemsLieAtTheirPointsUnderTheirParentMarkedByTheirSection) {
    auto* section = Make("Section");
    {
        engine::BuildScope scope;
        section->AddComponent<game::LevelSection>();
    }
    auto* spawnerObject = Make("Items", section->transform());
    // The shelf is a sibling of the spawner, so an item parented to the wrong one of the two is
    // noticed.
    auto* shelf = Make("Shelf", section->transform());
    int events = 0;
    auto* spawner = AddConfigured<game::ItemConfigsSpawner>(spawnerObject, [&](game::ItemConfigsSpawner& s) {
        s.spawnPoints = Points(spawnerObject, 3);
        s.numberOfItemsProbabilities = Count(3);
        s.itemsProbabilities = items;
        s.limitOnePointToOneItem = true;
        // Parent and section are different objects on purpose: items hang under the shelf, while
        // their mark names the section above the spawner.
        s.itemsParent = shelf->transform();
    });
    // Attached before Spawn, because the events are raised during the call. Three items give three
    // events, not one for the batch.
    spawner->OnSpawnedAnyItemEvent.AddListener([&] { ++events; });
    spawner->Spawn();

    auto placed = Items();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(events, 3);
    for (auto* item : placed) {
        EXPECT_EQ(item->transform()->parent(), shelf->transform());
        ASSERT_NE(item->GetStoredInstance(), nullptr);
        EXPECT_EQ(item->GetStoredInstance()->Config(), kind);
        EXPECT_EQ(item->GetSpawnedBySection(), section) << "not stored while it lies there untouched";
        // Height and turn are the point's own, in world terms, although the item hangs under the
        // shelf and not under the point.
        EXPECT_NEAR(item->transform()->position().y, 1.0f, 1e-4f);
        EXPECT_NEAR(item->transform()->eulerAngles().y, 30.0f, 0.01f);
    }
    // Each of the three points holds one, and each item has its own instance.
    EXPECT_NE(placed[0]->GetStoredInstance(), placed[1]->GetStoredInstance());
    std::set<float> xs;
    for (auto* item : placed)
        xs.insert(std::round(item->transform()->position().x));
    EXPECT_EQ(xs.size(), 3u);
}

TEST_F(ItemSpawners, WithoutAParentTheSpawnerHoldsItsItemsAndOutsideASectionNoMarkIsSet) {
    auto* spawnerObject = Make("Chest Loot");
    auto* spawner = AddConfigured<game::ItemConfigsSpawner>(spawnerObject, [&](game::ItemConfigsSpawner& s) {
        // No parent and no section are given, so both fallbacks show: the item hangs under the
        // spawner's own object, and its section mark stays null.
        s.spawnPoints = Points(spawnerObject, 1);
        s.numberOfItemsProbabilities = Count(1);
        s.itemsProbabilities = items;
    });
    spawner->Spawn();
    auto placed = Items();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->transform()->parent(), spawnerObject->transform());
    EXPECT_EQ(placed[0]->GetSpawnedBySection(), nullptr);
}

TEST_F(ItemSpawners, AThrownItemGetsTheForceAlongTheDirectionTransformAsAnImpulse) {
    auto* spawnerObject = Make("Thrower");
    auto* direction = Make("Direction");
    // A quarter turn about the vertical swings forward from +Z to +X. The spawner and its point
    // face elsewhere, so speed along X can only come from this transform.
    direction->transform()->SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f)); // along +X
    auto* spawner = AddConfigured<game::ItemConfigsSpawner>(spawnerObject, [&](game::ItemConfigsSpawner& s) {
        s.spawnPoints = Points(spawnerObject, 1);
        s.numberOfItemsProbabilities = Count(1);
        s.itemsProbabilities = items;
        s.throwItemOnSpawn = true;
        s.throwItemForce = 6.0f;
        s.throwDirectionTransform = direction->transform();
    });
    spawner->Spawn();
    auto placed = Items();
    ASSERT_EQ(placed.size(), 1u);
    // Read straight after Spawn with no frame in between, so the throw must already have changed
    // the velocity. An impulse divides by mass alone, 6 / 2 = 3, with no time step involved.
    const glm::vec3 v = placed[0]->GetPhysicsBody()->velocity();
    EXPECT_NEAR(v.x, 3.0f, 1e-3f) << "6 N s on 2 kg";
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
}

TEST_F(ItemSpawners, WhenTheFactoryMakesNothingNothingIsParentedThrownOrAnnounced) {
    // No usable template anywhere: the kind's is not registered, and the last resort has no
    // world item at its root.
    kind->WorldItemPrefab = engine::TemplateRef{"Test.NotRegistered"};
    engine::Templates::Register("DefaultWorldItemObject", [](GameObject&) {});
    auto* spawnerObject = Make("Items");
    int events = 0;
    auto* spawner = AddConfigured<game::ItemConfigsSpawner>(spawnerObject, [&](game::ItemConfigsSpawner& s) {
        s.spawnPoints = Points(spawnerObject, 2);
        s.numberOfItemsProbabilities = Count(2);
        s.itemsProbabilities = items;
        s.throwItemOnSpawn = true;
        s.throwItemForce = 5.0f;
        s.throwDirectionTransform = spawnerObject->transform();
    });
    spawner->OnSpawnedAnyItemEvent.AddListener([&] { ++events; });
    spawner->Spawn();
    Frame();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Items().empty());
    // A pick is recorded even if no object comes of it, so the two requested picks are used up and
    // not tried again.
    EXPECT_EQ(spawner->usedItems().size(), 2u) << "the picks still count";
    // The two points are children of the spawner themselves. A third child would be a failed item
    // left hanging there.
    EXPECT_EQ(spawnerObject->transform()->childCount(), 2) << "only its points";
    EXPECT_TRUE(engine::Log::Contains("Test.NotRegistered"));
}

// The roll is compared inclusively: 25 against 25 places, 26 does not, and a chance of 0 fails
// even on the lowest roll shown, 1.
TEST_F(ItemSpawners, TheOlderSpawnerPlacesOnRollsAtOrBelowItsChanceAtTheRootWithoutCapsOrEvents) {
    // {chance field, roll, placed}: in this spawner the field is the chance of placing.
    const std::tuple<int, int, bool> cases[] = {
        {25, 25, true}, {25, 26, false}, {0, 1, false}, {100, 100, true}};
    for (auto [chance, roll, placed] : cases) {
        auto* go = Make("Old Spawner");
        items->ProbabilitiesList = {{100, kind, true, 1}}; // a cap the older spawner does not honour
        auto* spawner = AddConfigured<game::PreciseSpawner>(go, [&](game::PreciseSpawner& s) {
            s.spawnPoints = Points(go, 1);
            s.numberOfItemsProbabilities = Count(1);
            s.itemsProbabilities = items;
            s.skipItemSpawnProbability = chance;
        });
        engine::Random::QueueInts({roll});
        spawner->Spawn();
        auto all = Items();
        ASSERT_EQ(all.size(), placed ? 1u : 0u) << chance << " / " << roll;
        if (placed) {
            // No parent is set here, unlike the newer spawner, which falls back to its own object.
            EXPECT_EQ(all[0]->transform()->parent(), nullptr);
        }
        // The items lie at the root, so destroying the spawner would not take them along. They are
        // removed one by one, and a frame is run, before the next row counts the scene again.
        for (auto* item : all)
            engine::Object::Destroy(item->gameObject());
        engine::Object::Destroy(go);
        Frame();
    }
    // Caps are ignored and every point stays eligible: three items, one point.
    auto* go = Make("Old Spawner");
    auto* spawner = AddConfigured<game::PreciseSpawner>(go, [&](game::PreciseSpawner& s) {
        s.spawnPoints = Points(go, 1);
        s.numberOfItemsProbabilities = Count(3);
        s.itemsProbabilities = items;
        // At 100 any roll places, as the last row above showed for a roll of 100, so no roll needs
        // to be queued.
        s.skipItemSpawnProbability = 100;
        s.limitOnePointToOneItem = true;
    });
    spawner->Spawn();
    // The item list still carries the cap of 1 set in the loop, and the one-item limit is on as
    // well. Three items at one point show that neither holds this spawner back.
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace world_tests

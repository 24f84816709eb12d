// The per-point spawners, houses, and the decoration scatterer with its cells and avoid areas.
#include "game/world/DecorationPropsProbabilities.h"
#include "game/world/DecorationsSpawner.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "game/world/House.h"
#include "game/world/HouseSpawner.h"
#include "game/world/ObjectSpawner.h"
#include "game/world/SpawnArea.h"
#include "game/world/SpawnersActivator.h"
#include "tests/game/world/WorldFixture.h"
#include "engine/core/Find.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Material.h"

#include <glm/geometric.hpp>
#include <set>

namespace world_tests {
namespace {

using engine::TemplateRef;
using game::DecorationsSpawner;
using game::SpawnArea;

// The search covers the whole world, not one spawner, so a test that loops over cases must clear
// its placed objects before the next round counts them. Several tests also index the result or
// join it in order, and so rely on it listing objects in the order they were placed.
std::vector<Placed*> PlacedObjects() {
    return engine::FindObjectsOfType<Placed>();
}

class PointSpawners : public WorldFixture {
protected:
    // Builds n points 2 units apart along X, so a prop put at the wrong index is at least 2 units
    // off. Each point is yawed by 45 degrees, which lets a test tell whether a spawner copied the
    // point's rotation.
    std::vector<game::TransformRef> Points(engine::GameObject* under, int n) {
        std::vector<game::TransformRef> list;
        for (int i = 0; i < n; ++i) {
            auto* p = Make("Point" + std::to_string(i), under->transform());
            p->transform()->SetPosition({2.0f * static_cast<float>(i), 0.0f, 5.0f});
            p->transform()->SetRotation(engine::Quat::Euler(0.0f, 45.0f, 0.0f));
            list.emplace_back(p->transform());
        }
        return list;
    }
};

TEST_F(PointSpawners, ASimpleSpawnerPlacesWhereTheDrawIsBelowItsChanceUnrotatedUnderItself) {
    struct Case {
        float chance;
        std::vector<float> draws;
        std::vector<int> placedAt; // point indices
    };
    // Each point takes one draw and is filled when the draw is strictly below the chance. With
    // chance 0.5 the draws 0.5, 0.49 and 0 fill points 1 and 2 but not point 0. For the same
    // reason a draw of 1 loses even at chance 1, and a draw of 0 loses at chance 0.
    const Case cases[] = {
        {1.0f, {0.2f, 0.99999f, 1.0f}, {0, 1}},
        {0.5f, {0.5f, 0.49f, 0.0f}, {1, 2}},
        {0.0f, {0.0f, 0.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        auto* go = Make("Spawner");
        go->transform()->SetPosition({0.0f, 0.0f, 100.0f});
        auto points = Points(go, 3);
        auto* s = AddConfigured<game::ObjectSpawner>(go, [&](game::ObjectSpawner& s) {
            s.spawnPoints = points;
            s.spawnPrefabs = {TemplateRef{"Test.A"}, TemplateRef{"Test.B"}};
            s.spawnChance = c.chance;
        });
        // Queued last before Spawn, so that the first value goes to point 0 and the results line
        // up with placedAt.
        engine::Random::QueueValues(c.draws);
        s->Spawn();
        auto placed = PlacedObjects();
        // This has to stop the test on a mismatch, because the loop below uses the same index into
        // placedAt and a surplus object would read past its end.
        ASSERT_EQ(placed.size(), c.placedAt.size()) << "chance " << c.chance;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            engine::Transform* t = placed[i]->transform();
            // The parent is the spawner's own object, not the point, although the position is
            // taken from the point.
            EXPECT_EQ(t->parent(), go->transform());
            EXPECT_NEAR(
                glm::distance(t->position(), points[static_cast<std::size_t>(c.placedAt[i])]->position()), 0,
                1e-4f);
            EXPECT_NEAR(engine::Quat::Angle(t->rotation(), engine::Quat::Identity()), 0.0f, 0.01f);
        }
        // A draw left over from this case would otherwise be handed to the first point of the next
        // one and shift its results.
        engine::Random::ClearQueued();
        // The placed objects are children of the spawner and go with it. The frame then lets the
        // removal finish, so the next case starts its count from zero.
        engine::Object::Destroy(go);
        Frame();
    }
}

TEST_F(PointSpawners, AHouseSpawnerTurnsEachHouseByAWholeDrawnYaw) {
    auto* go = Make("Houses");
    auto points = Points(go, 2);
    auto* s = AddConfigured<game::HouseSpawner>(go, [&](game::HouseSpawner& s) {
        s.spawnPoints = points;
        s.housePrefabs = {TemplateRef{"Test.A"}, TemplateRef{"Test.C"}};
        s.houseSpawnChance = 0.5f;
    });
    // Against a chance of 0.5 the first point is filled (0.1) and the second is not (0.9). Only
    // one house is built, so one pair of integers is enough.
    engine::Random::QueueValues({0.1f, 0.9f});
    engine::Random::QueueInts({1, 270}); // template index, then yaw
    s->Spawn();
    auto placed = PlacedObjects();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->kind, "C");
    EXPECT_EQ(placed[0]->transform()->parent(), go->transform());
    // The point itself is yawed by 45 degrees, so 270 here shows that the drawn yaw replaces the
    // point's rotation. Adding the two would give 315.
    EXPECT_NEAR(placed[0]->transform()->eulerAngles().y, 270.0f, 0.01f);
    EXPECT_NEAR(glm::distance(placed[0]->transform()->position(), points[0]->position()), 0, 1e-4f);
}

TEST_F(PointSpawners, EmptyPointOrTemplateListsAreReportedAndPlaceNothing) {
    // The first round has templates but no points, the second has two points but no templates.
    // Both spawner kinds go through each round.
    for (bool noPoints : {true, false}) {
        // The error count below is exact, so messages from the previous round must be dropped
        // first.
        engine::Log::Clear();
        auto* go = Make("Empty");
        auto points = Points(go, noPoints ? 0 : 2);
        auto* simple = AddConfigured<game::SimpleSpawner>(go, [&](game::SimpleSpawner& s) {
            s.spawnPoints = points;
            if (noPoints) s.spawnPrefabs = {TemplateRef{"Test.A"}};
            s.spawnChance = 1.0f;
        });
        auto* houses = AddConfigured<game::HouseSpawner>(go, [&](game::HouseSpawner& s) {
            s.spawnPoints = points;
            if (noPoints) s.housePrefabs = {TemplateRef{"Test.A"}};
            s.houseSpawnChance = 1.0f;
        });
        simple->Spawn();
        houses->Spawn();
        EXPECT_EQ(PlacedObjects().size(), 0u);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2u);
        // The missing points are reported under a field name both spawners share. Their template
        // lists have different names, spawnPrefabs and housePrefabs, so the second round checks
        // only the common end of the message.
        EXPECT_TRUE(
            engine::Log::Contains(engine::LogLevel::Error, noPoints ? "spawnPoints is empty" : "is empty"));
        engine::Object::Destroy(go);
        Frame();
    }
}

TEST_F(PointSpawners, AnActivatorRunsItsSpawnersInOrderAtItsFirstFrameWhenAsked) {
    for (bool onStart : {true, false}) {
        auto* go = Make("Activator");
        std::vector<engine::Ref<game::Spawner>> spawners;
        // B is listed before A, so the kinds checked below follow the activator's list and not the
        // alphabet.
        for (const char* name : {"Test.B", "Test.A"}) {
            auto points = Points(Make("Points"), 1);
            spawners.emplace_back(AddConfigured<game::SimpleSpawner>(Make(name), [&](game::SimpleSpawner& s) {
                s.spawnPoints = points;
                s.spawnPrefabs = {TemplateRef{name}};
                s.spawnChance = 1.0f;
            }));
        }
        AddConfigured<game::SpawnersActivator>(go, [&](game::SpawnersActivator& a) {
            a.spawners = spawners;
            a.spawnOnStart = onStart;
        });
        // Adding the activator must not spawn by itself; the work waits for the next frame.
        EXPECT_EQ(PlacedObjects().size(), 0u);
        Frame();
        auto placed = PlacedObjects();
        // Both spawners of one activator run within the same frame. With spawnOnStart off nothing
        // runs at all, as nobody else calls Spawn here.
        ASSERT_EQ(placed.size(), onStart ? 2u : 0u);
        if (onStart) {
            EXPECT_EQ(placed[0]->kind, "B");
            EXPECT_EQ(placed[1]->kind, "A");
        }
        // The points and spawners are separate root objects, so destroying the activator would
        // leave them and their props behind. The reset has to clear the world instead, because the
        // next round expects to begin with no placed objects.
        engine::FrameLoop::Reset();
    }
}

// Activators that start together take turns, one a frame, in the order they started.
TEST_F(PointSpawners, ActivatorsStartingInOneFrameSpawnOneAFrame) {
    std::vector<std::string> kinds;
    // Each activator gets a single spawner, so the number of placed objects after a frame equals
    // the number of activators that have had their turn. The repeated A makes the final order
    // differ from a sorted one.
    for (const char* name : {"Test.A", "Test.B", "Test.A"}) {
        auto points = Points(Make("Points"), 1);
        auto* spawner = AddConfigured<game::SimpleSpawner>(Make(name), [&](game::SimpleSpawner& s) {
            s.spawnPoints = points;
            s.spawnPrefabs = {TemplateRef{name}};
            s.spawnChance = 1.0f;
        });
        AddConfigured<game::SpawnersActivator>(Make("Activator"), [&](game::SpawnersActivator& a) {
            a.spawners = {spawner};
            a.spawnOnStart = true;
        });
    }
    std::vector<std::size_t> placedAfter;
    // One frame more than there are activators: the extra one shows that the count stays at 3 and
    // no activator takes a second turn.
    for (int i = 0; i < 4; ++i) {
        Frame();
        placedAfter.push_back(PlacedObjects().size());
    }
    EXPECT_EQ(placedAfter, (std::vector<std::size_t>{1, 2, 3, 3}));
    std::string order;
    for (auto* p : PlacedObjects())
        order += p->kind;
    EXPECT_EQ(order, "ABA");
}

class Houses : public WorldFixture {
protected:
    // The house has its colour by the time it is returned, and the tests read it without running a
    // frame. Any random draws must therefore be queued before this call, and the mesh and the flag
    // are set in the callback rather than afterwards.
    game::House* MakeHouse(engine::Material* shared, bool dontRepaint) {
        auto* go = Make("House");
        auto* walls = go->AddComponent<engine::MeshRenderer>();
        walls->SetSharedMaterial(shared);
        return AddConfigured<game::House>(go, [&](game::House& h) {
            h.mesh = walls;
            h.dontRepaintMesh = dontRepaint;
        });
    }
};

TEST_F(Houses, EachHousePaintsItsOwnCopyRedGreenBlueInDrawOrder) {
    auto* shared = engine::AssetDatabase::Create<engine::Material>("Tests/HouseWalls");
    shared->color = {0.5f, 0.5f, 0.5f, 1.0f};
    // Three draws per house: 0.1, 0.2, 0.3 for the first and 0.9, 0.8, 0.7 for the second.
    engine::Random::QueueValues({0.1f, 0.2f, 0.3f, 0.9f, 0.8f, 0.7f});
    game::House* first = MakeHouse(shared, false);
    game::House* second = MakeHouse(shared, false);
    const engine::Color a = first->mesh->activeMaterial()->color;
    const engine::Color b = second->mesh->activeMaterial()->color;
    EXPECT_FLOAT_EQ(a.r, 0.1f);
    EXPECT_FLOAT_EQ(a.g, 0.2f);
    EXPECT_FLOAT_EQ(a.b, 0.3f);
    // Alpha takes no draw. If it did, the first house would use up 0.9 and the second would start
    // its red at 0.8.
    EXPECT_FLOAT_EQ(a.a, 1.0f);
    EXPECT_FLOAT_EQ(b.r, 0.9f);
    EXPECT_FLOAT_EQ(b.b, 0.7f);
    EXPECT_FLOAT_EQ(shared->color.r, 0.5f) << "the shared material keeps its colour";
}

TEST_F(Houses, AHouseThatMustNotBeRepaintedKeepsItsAuthoredColour) {
    auto* shared = engine::AssetDatabase::Create<engine::Material>("Tests/HouseKept");
    shared->color = {0.8f, 0.1f, 0.1f, 1.0f};
    game::House* house = MakeHouse(shared, true);
    // Switching the object off and on again must not lead to a late repaint either.
    house->gameObject()->SetActive(false);
    house->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(house->mesh->activeMaterial()->color.r, 0.8f);
    EXPECT_FLOAT_EQ(house->mesh->activeMaterial()->color.g, 0.1f);
}

class Decorations : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        props = MakeTable<game::DecorationPropsProbabilities>("Props");
        // With a single uncapped entry every pick gives Test.A, so these tests can leave the prop
        // draw to chance and look only at counts and places.
        props->ProbabilitiesList = {{100, TemplateRef{"Test.A"}, false, 0}};
    }

    // An area of `size` centred at `centre`.
    SpawnArea* Area(glm::vec3 centre, glm::vec3 size, bool avoid, bool global = false,
                    engine::Transform* parent = nullptr) {
        // Props are parented to the spawn area, so the parent passed here decides what is removed
        // together: destroying it takes the area and its props along. The spawner's own object is
        // separate and must be destroyed on its own.
        auto* go = Make("Area", parent);
        go->transform()->SetPosition(centre);
        return AddConfigured<SpawnArea>(go, [&](SpawnArea& a) {
            a.size = size;
            a.isAvoidArea = avoid;
            a.isDecorationGlobalAvoidArea = global;
        });
    }

    DecorationsSpawner* Spawner(SpawnArea* area, glm::ivec3 resolution, int min, int max,
                                const std::function<void(DecorationsSpawner&)>& more = {}) {
        return AddConfigured<DecorationsSpawner>(Make("Decorations"), [&](DecorationsSpawner& s) {
            s.propsProbabilities = props;
            s.spawnArea = area;
            s.spawnPointsResolution = resolution;
            s.minDecorationsCount = min;
            s.maxDecorationsCount = max;
            // Runs after the defaults so that a test can override any of them, for example swap
            // the table. The check is needed because calling an empty std::function throws.
            if (more) more(s);
        });
    }

    game::DecorationPropsProbabilities* props = nullptr;
};

TEST_F(Decorations, CellCentresSitOnTheBottomFaceOfTheArea) {
    // The centre height of 2 less half the size of 4 puts the bottom face at 0, which is why every
    // expected point has height 0 and not 2.
    SpawnArea* area = Area({10, 2, 100}, {40, 4, 300}, false);
    DecorationsSpawner* s = Spawner(area, {4, 1, 3}, 1, 1);
    // min = (-10, 0, -50); cells 10 m along X, 100 m along Z.
    const std::pair<glm::ivec3, glm::vec3> cases[] = {{{0, 0, 0}, {-5, 0, 0}},
                                                      {{3, 0, 0}, {25, 0, 0}},
                                                      {{1, 0, 2}, {5, 0, 200}},
                                                      {{2, 0, 1}, {15, 0, 100}}};
    // A cell's centre lies half a cell past its lower corner. Cell 3 along X gives -10 + 3.5 * 10
    // = 25, and cell 2 along Z gives -50 + 2.5 * 100 = 200.
    for (auto& [cell, expected] : cases)
        EXPECT_NEAR(glm::distance(s->GetWorldPoint(cell), expected), 0.0f, 1e-3f) << cell.x << "," << cell.z;
}

TEST_F(Decorations, PropsAreTurnedByAWholeYawAndParentedToTheSpawnArea) {
    SpawnArea* area = Area({0, 0, 0}, {10, 0, 10}, false);
    DecorationsSpawner* s = Spawner(area, {1, 1, 1}, 1, 1, [](DecorationsSpawner& s) {
        s.maxDistanceFromSpawnPoint = {2, 0, 2};
    });
    // Whole numbers and fractions come from separate queues, and each queue must be in the order
    // the spawner asks. The cell is drawn even in a grid of one, and there is no draw for height.
    engine::Random::QueueInts({0, 0, 123});          // cell x, cell z, yaw
    engine::Random::QueueValues({1.0f, 0.0f, 0.3f}); // offset x to +2, offset z to -2, then the prop pick
    s->Spawn();
    auto placed = PlacedObjects();
    ASSERT_EQ(placed.size(), 1u);
    engine::Transform* t = placed[0]->transform();
    EXPECT_EQ(t->parent(), area->transform());
    // The only cell is centred on the origin, so the position is the offset alone. A draw from 0
    // to 1 is spread over -2 to +2: 1 gives +2 and 0 gives -2.
    EXPECT_NEAR(glm::distance(t->position(), glm::vec3(2, 0, -2)), 0.0f, 1e-4f);
    EXPECT_NEAR(t->eulerAngles().y, 123.0f, 0.01f);
    EXPECT_NEAR(t->eulerAngles().x, 0.0f, 0.01f);
}

TEST_F(Decorations, AOneByOneGridHoldsOneDecorationAndKeepsItAcrossSpawns) {
    DecorationsSpawner* s = Spawner(Area({0, 0, 0}, {10, 1, 10}, false), {1, 1, 1}, 10, 10);
    s->Spawn();
    // The used cells are kept between calls. The first call fills the only cell and loses its
    // other nine attempts, and the second call loses all ten.
    s->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 1u);
    EXPECT_EQ(s->usedPoints().size(), 1u);
}

TEST_F(Decorations, TheDrawnCountIsTheNumberOfAttempts) {
    // Equal bounds give exactly that many; 5 and 8 give 5, 6 or 7 (upper bound excluded).
    std::set<std::size_t> seen;
    // Fixed seeds make the forty rounds repeatable. The grid has a million cells, so it is very
    // unlikely that two of so few attempts share a cell, which would lose one and lower the count.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        auto* go = Make("Round");
        DecorationsSpawner* fixed =
            Spawner(Area({0, 0, 0}, {1000, 1, 1000}, false, false, go->transform()), {1000, 1, 1000}, 5, 5);
        fixed->Spawn();
        EXPECT_EQ(PlacedObjects().size(), 5u) << "seed " << seed;
        DecorationsSpawner* ranged =
            Spawner(Area({0, 0, 0}, {1000, 1, 1000}, false, false, go->transform()), {1000, 1, 1000}, 5, 8);
        ranged->Spawn();
        // The count still includes the five props of the fixed spawner, so they are taken off to
        // leave the ranged spawner's own.
        seen.insert(PlacedObjects().size() - 5);
        engine::Object::Destroy(go);
        engine::Object::Destroy(fixed->gameObject());
        engine::Object::Destroy(ranged->gameObject());
        Frame();
    }
    // Comparing whole sets checks both sides: 5, 6 and 7 each turn up at least once, and 8 does
    // not.
    EXPECT_EQ(seen, (std::set<std::size_t>{5, 6, 7}));
}

TEST_F(Decorations, AvoidAreasAreStrictAlongXAndZAndIgnoreHeight) {
    // The single cell's centre is (0, 0, 0); with no offset every attempt lands there.
    struct Case {
        const char* name;
        glm::vec3 centre, size;
        bool placed;
    };
    // An area of size 2 centred at X 1 spans 0 to 2, so the cell centre at 0 is on its edge and
    // still allowed. Likewise the Z case spans -6 to 0. The area at height 500 blocks all the
    // same, since only X and Z are compared.
    const Case cases[] = {
        {"centre inside", {0, 0, 0}, {2, 2, 2}, false},
        {"on the X border", {1, 0, 0}, {2, 2, 2}, true},
        {"on the Z border", {0, 0, -3}, {2, 2, 6}, true},
        {"far above, inside X and Z", {0, 500, 0}, {2, 1, 2}, false},
        {"beside it", {5, 0, 0}, {2, 2, 2}, true},
    };
    for (const Case& c : cases) {
        auto* parent = Make("Avoid");
        Area(c.centre, c.size, true, false, parent->transform());
        // Three attempts at one cell: if it is free the first succeeds and the other two find it
        // used, if it is blocked all three fail.
        DecorationsSpawner* s =
            Spawner(Area({0, 0, 0}, {10, 0, 10}, false), {1, 1, 1}, 3, 3,
                    [&](DecorationsSpawner& s) { s.avoidAreasParent = parent->transform(); });
        s->Spawn();
        EXPECT_EQ(PlacedObjects().size(), c.placed ? 1u : 0u) << c.name;
        EXPECT_EQ(s->usedPoints().size(), c.placed ? 1u : 0u)
            << c.name << ": a lost attempt leaves its cell free";
        // The props belong to the spawn area, which is not under the avoid parent, so they have to
        // be destroyed one by one.
        for (auto* p : PlacedObjects())
            engine::Object::Destroy(p->gameObject());
        engine::Object::Destroy(parent);
        engine::Object::Destroy(s->gameObject());
        Frame();
    }
}

TEST_F(Decorations, OnlyAvoidAreasOnActiveObjectsUnderTheParentCount) {
    auto* parent = Make("Avoid");
    Area({0, 0, 0}, {2, 2, 2}, false, false, parent->transform()); // a plain area, not an avoid area
    // It covers the only cell and would block the prop if inactive objects were counted.
    SpawnArea* inactive = Area({0, 0, 0}, {2, 2, 2}, true, false, parent->transform());
    inactive->gameObject()->SetActive(false);
    // Placed far from the cell, so it can appear in the collected list without stopping the prop.
    SpawnArea* kept = Area({50, 0, 0}, {2, 2, 2}, true, false, parent->transform());
    DecorationsSpawner* s = Spawner(Area({0, 0, 0}, {10, 0, 10}, false), {1, 1, 1}, 1, 1,
                                    [&](DecorationsSpawner& s) { s.avoidAreasParent = parent->transform(); });
    s->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 1u);
    ASSERT_EQ(s->avoidAreas().size(), 1u);
    EXPECT_EQ(s->avoidAreas()[0].Get(), kept);
}

TEST_F(Decorations, GlobalAvoidAreasBlockEverySpawnerUntilDisabled) {
    // The registry is shared by the whole program and may already hold entries, so the test
    // compares with this starting size instead of zero.
    const std::size_t before = game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size();
    SpawnArea* footprint = Area({0, 0, 0}, {4, 4, 4}, true, true);
    SpawnArea* notGlobal = Area({100, 0, 0}, {4, 4, 4}, false, true); // global flag without avoid: not listed
    (void)notGlobal;
    EXPECT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), before + 1);

    // No avoidAreasParent is given, so only the registry can be what blocks this spawner.
    DecorationsSpawner* first = Spawner(Area({0, 0, 0}, {10, 0, 10}, false), {1, 1, 1}, 2, 2);
    first->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 0u);

    // The same spawner is used again on purpose. It succeeds only if the registry is read afresh
    // on each Spawn and the blocked attempts did not mark the cell as used.
    footprint->SetEnabled(false);
    EXPECT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), before);
    first->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 1u);

    // Enabled again so that the area is back in the registry when it is destroyed. Otherwise the
    // last check would hold without any removal taking place.
    footprint->SetEnabled(true);
    engine::Object::Destroy(footprint->gameObject());
    Frame();
    EXPECT_EQ(game::GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList().size(), before)
        << "a destroyed area leaves the registry";
}

TEST_F(Decorations, SpreadingRunsOneAttemptPerFrameForBatchesOfZeroOrOne) {
    // A batch of 0 must behave like 1, not leave the spawner waiting without progress.
    for (int batch : {0, 1}) {
        auto* go = Make("Round");
        DecorationsSpawner* s = Spawner(Area({0, 0, 0}, {1000, 0, 1000}, false, false, go->transform()),
                                        {1000, 1, 1000}, 3, 3, [&](DecorationsSpawner& s) {
                                            s.optimizedSpawning = true;
                                            s.maxSpawnPerFrame = batch;
                                        });
        // The first attempt runs inside Spawn itself, so three attempts need only two further
        // frames.
        s->Spawn();
        EXPECT_EQ(PlacedObjects().size(), 1u) << "batch " << batch;
        Frame();
        EXPECT_EQ(PlacedObjects().size(), 2u) << "batch " << batch;
        Frame();
        EXPECT_EQ(PlacedObjects().size(), 3u) << "batch " << batch;
        // A further frame must add nothing once the drawn count of 3 is used up.
        Frame();
        EXPECT_EQ(PlacedObjects().size(), 3u) << "batch " << batch;
        engine::Object::Destroy(go);
        engine::Object::Destroy(s->gameObject());
        Frame();
    }
}

TEST_F(Decorations, UnusableContentIsReportedAndSpawnsNothing) {
    struct Case {
        const char* name;
        glm::ivec3 resolution;
        int min, max;
        bool table, emptyTable, area;
        const char* reported;
    };
    // Each row breaks one setting and keeps the rest usable, so the single error can be tied to
    // that setting.
    const Case cases[] = {
        {"no cells along X", {0, 1, 4}, 2, 3, true, false, true, "spawnPointsResolution"},
        {"no cells along Z", {4, 1, 0}, 2, 3, true, false, true, "spawnPointsResolution"},
        {"minimum above maximum", {4, 1, 4}, 9, 3, true, false, true, "minDecorationsCount is above"},
        {"no table", {4, 1, 4}, 2, 3, false, false, true, "propsProbabilities is not set"},
        {"empty table", {4, 1, 4}, 2, 3, true, true, true, "propsProbabilities has no entries"},
        {"no area", {4, 1, 4}, 2, 3, true, false, false, "spawnArea is not set"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        auto* table = MakeTable<game::DecorationPropsProbabilities>("Case");
        if (!c.emptyTable) table->ProbabilitiesList = props->ProbabilitiesList;
        // The callback runs after the helper has set the shared table, so the case's own table, or
        // null, takes its place.
        DecorationsSpawner* s =
            Spawner(c.area ? Area({0, 0, 0}, {10, 0, 10}, false) : nullptr, c.resolution, c.min, c.max,
                    [&](DecorationsSpawner& s) { s.propsProbabilities = c.table ? table : nullptr; });
        s->Spawn();
        EXPECT_EQ(PlacedObjects().size(), 0u) << c.name;
        // Exactly one error is expected: the fault is reported once, not once per attempt.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.reported)) << c.name;
        engine::Object::Destroy(s->gameObject());
        Frame();
    }
}

} // namespace
} // namespace world_tests

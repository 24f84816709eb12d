/*
 * Checks how zombies are chosen and placed, both at the fixed points of a section and around the
 * player at night. A table filters its entries by the locomotive's travelled distance and picks
 * among the rest by weight; the section and night spawners ask it for a template and place the
 * result. Random draws are queued in the exact order the code uses them, so a change in that order
 * shifts the later values and breaks the expectations. The fixtures build on each other, adding
 * first the table and locomotive, then the spawners and the scene they need.
 */
#include "tests/game/world/WorldFixture.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ZombieAI.h"
#include "game/journey/Locomotive.h"
#include "game/journey/TimeManager.h"
#include "game/player/Player.h"
#include "game/world/LevelSection.h"
#include "game/world/NightZombieSpawner.h"
#include "game/world/NightZombieSpawnerConfig.h"
#include "game/world/ZombieSpawner.h"
#include "game/world/ZombiesToSpawnConfig.h"
#include "game/world/ZombiesToSpawnRegistry.h"
#include "engine/core/Find.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <gtest/gtest.h>

namespace world_tests {
namespace {

// A locomotive that has travelled a chosen distance, a table of three zombies ("Z.Near" from
// 0 m, "Z.Mid" from 500 m, "Z.Far" from 2000 m, weighted 5, 3, 2) and a zombie template per
// name.
class ZombiePopulation : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"Z.Near", "Z.Mid", "Z.Far"})
            engine::Templates::Register(name, [name](engine::GameObject& root) {
                // Keeps the whole name, prefix included, unlike the shared test templates, because
                // PlacedZombies picks out zombies by that prefix.
                root.AddComponent<Placed>()->kind = name;
                root.AddComponent<engine::NavMeshAgent>();
                auto* health = root.AddComponent<game::EnemyHealth>();
                root.AddComponent<game::ZombieAI>()->enemyHealth = health;
            });
        table = MakeTable<game::ZombiesToSpawnConfig>("Zombies");
        // Each entry holds the template, the distance from which it counts and its weight.
        table->ZombiesConfigs = {{{"Z.Near"}, 0.0f, 5.0f}, {{"Z.Mid"}, 500.0f, 3.0f}, {{"Z.Far"}, 2000.0f, 2.0f}};
    }

    // The frame lets the locomotive start at the origin; the move along x afterwards is what
    // counts as distance travelled.
    void MakeLocomotive(float travelled) {
        locomotive = Make("Locomotive")->AddComponent<game::Locomotive>();
        Frame();
        locomotive->transform()->SetPosition({travelled, 0, 0});
    }

    // Draws with the next float draw queued as `v`; "" when nothing was given.
    std::string Draw(float v) {
        engine::Random::QueueValues({v});
        engine::TemplateRef zombie;
        const bool got = table->TryGetRandomZombiePrefab(zombie);
        // A table that gives up early may leave the value unused. Dropping it keeps it from being
        // taken by a later draw.
        engine::Random::ClearQueued();
        return got ? zombie.name : std::string();
    }

    static std::vector<Placed*> PlacedZombies() {
        std::vector<Placed*> out;
        // A match at position 0 means the kind begins with the prefix, so objects from the shared
        // test templates are left out.
        for (auto* p : engine::FindObjectsOfType<Placed>())
            if (p->kind.rfind("Z.", 0) == 0) out.push_back(p);
        return out;
    }

    game::ZombiesToSpawnConfig* table = nullptr;
    game::Locomotive* locomotive = nullptr;
};

TEST_F(ZombiePopulation, EntriesBecomeEligibleByTravelledDistanceAndShareByWeight) {
    struct Case {
        float distance, v;
        const char* expected;
    } cases[] = {
        {499.9f, 1.0f, "Z.Near"},  // only the first is eligible, whatever the draw
        {500.0f, 0.625f, "Z.Near"}, // exactly at 500 the second is eligible: 5 to 3
        {500.0f, 0.63f, "Z.Mid"},   {1999.0f, 1.0f, "Z.Mid"},
        {2000.0f, 0.5f, "Z.Near"},  {2000.0f, 0.51f, "Z.Mid"},
        {2000.0f, 0.8f, "Z.Mid"},   {2000.0f, 0.81f, "Z.Far"},
    };
    // The draw is scaled by the sum of the eligible weights. At 500 m the sum is 8: 0.625 gives 5,
    // still the first entry's share, while 0.63 gives 5.04 and falls to the second. At 2000 m the
    // sum is 10: 0.51 gives 5.1 for the second and 0.81 gives 8.1 for the third. A value on an
    // edge belongs to the lower entry.
    MakeLocomotive(0.0f);
    for (const Case& c : cases) {
        // No frame runs between the move and the draw, so the table has to read the distance when
        // asked.
        locomotive->transform()->SetPosition({c.distance, 0, 0});
        EXPECT_EQ(Draw(c.v), c.expected) << c.distance << " m, draw " << c.v;
    }
}

TEST_F(ZombiePopulation, TablesGiveNothingWithoutLocomotiveOrEligibleEntryAndWarnWhenWeightsAreZero) {
    EXPECT_EQ(Draw(0.5f), "") << "no locomotive";
    MakeLocomotive(100.0f);
    table->ZombiesConfigs = {{{"Z.Mid"}, 500.0f, 3.0f}};
    EXPECT_EQ(Draw(0.5f), "") << "nothing eligible at 100 m";
    // Eligible entries whose weights add up to 0 leave no share to hit; the first one is then
    // returned, with one warning.
    table->ZombiesConfigs = {{{"Z.Near"}, 0.0f, 0.0f}, {{"Z.Mid"}, 0.0f, 0.0f}};
    EXPECT_EQ(Draw(0.5f), "Z.Near");
    EXPECT_EQ(Warnings("Returned default since random value out of range!"), 1u);
}

class SectionZombies : public ZombiePopulation {
protected:
    // Point i sits i metres along x from the spawner, so a zombie's x tells which point it came
    // from. The points are added while the component is being configured, before its creation
    // step.
    game::ZombieSpawner* MakeSpawner(int points, float chance, bool optimized = false, int perFrame = 1) {
        auto* go = Make("Zombie Spawner");
        go->transform()->SetPosition({0, 0, 40});
        return AddConfigured<game::ZombieSpawner>(go, [&](game::ZombieSpawner& s) {
            for (int i = 0; i < points; ++i) {
                auto* p = Make("Point", go->transform());
                p->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
                s.spawnPoints.push_back(p->transform());
            }
            s.spawnChance = chance;
            s.optimizedSpawning = optimized;
            s.maxSpawnPerFrame = perFrame;
        });
    }
    void MakeRegistry() {
        AddConfigured<game::ZombiesToSpawnRegistry>(Make("Registry"),
                                                    [&](game::ZombiesToSpawnRegistry& r) { r.defaultConfig = table; });
    }
};

TEST_F(SectionZombies, PlacesInitialisedZombiesUnderItselfByChancePerPoint) {
    // Trace for a chance of 0.5: point one draws 0.2 and passes, then the table uses 0.1; point
    // two draws 0.5, which is not below 0.5, and takes no table draw; point three draws 0.49 and
    // passes, then the table uses 0.9. That makes two zombies from five values.
    MakeLocomotive(0.0f);
    MakeRegistry();
    auto* spawner = MakeSpawner(3, 0.5f);
    // Per point: the chance draw, then (when below) the table's draw.
    engine::Random::QueueValues({0.2f, 0.1f, 0.5f, 0.49f, 0.9f});
    spawner->Spawn();
    engine::Random::ClearQueued();
    auto placed = PlacedZombies();
    ASSERT_EQ(placed.size(), 2u);
    for (auto* p : placed) {
        EXPECT_EQ(p->transform()->parent(), spawner->transform());
        // The one listener on OnDied is the sign that the zombie was initialised, and that it
        // happened once.
        EXPECT_EQ(p->GetComponent<game::EnemyHealth>()->OnDied.ListenerCount(), 1u) << "initialised";
    }
    EXPECT_NEAR(placed[1]->transform()->position().x, 2.0f, 1e-4f) << "on the third point";
}

TEST_F(SectionZombies, AChanceOfZeroNeverConsultsTheTableAndNoRegistryPlacesNothing) {
    MakeLocomotive(0.0f);
    MakeRegistry();
    MakeSpawner(4, 0.0f)->Spawn();
    EXPECT_TRUE(PlacedZombies().empty());
    // Destruction takes effect with the next frame, so the frame is needed before the second
    // spawner runs without a registry.
    engine::Object::Destroy(game::ZombiesToSpawnRegistry::Instance()->gameObject());
    Frame();
    MakeSpawner(4, 1.0f)->Spawn();
    EXPECT_TRUE(PlacedZombies().empty());
}

// Five points at two per frame: 2 inside Spawn itself, 4 after one frame, 5 after the next. The
// last frame shows that the spreading has ended and does not start over.
TEST_F(SectionZombies, SpreadSpawningPlacesABatchAtOnceAndOneBatchPerFrame) {
    MakeLocomotive(0.0f);
    MakeRegistry();
    auto* spawner = MakeSpawner(5, 1.0f, true, 2);
    spawner->Spawn();
    EXPECT_EQ(PlacedZombies().size(), 2u);
    Frame();
    EXPECT_EQ(PlacedZombies().size(), 4u);
    Frame();
    EXPECT_EQ(PlacedZombies().size(), 5u);
    Frame();
    EXPECT_EQ(PlacedZombies().size(), 5u);
}

// Night on a 100 m field of navigation mesh, the player at the origin looking along +z.
class NightZombies : public ZombiePopulation {
protected:
    void SetUp() override {
        ZombiePopulation::SetUp();
        auto* field = Make("Field");
        // The box is 1 m high, so lowering it by half puts its top at y = 0, where the player
        // stands. The mesh region is added after the geometry, which it has to pick up.
        field->transform()->SetPosition({0, -0.5f, 0});
        field->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        field->AddComponent<engine::NavMeshGeometry>();
        engine::NavMesh::AddRegionNow(engine::Bounds({0, 0, 0}, {100, 10, 100}));
        auto* playerObject = Make("Player");
        auto* cameraObject = Make("Camera", playerObject->transform());
        cameraObject->transform()->SetLocalPosition({0, 1.6f, 0});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        player = AddConfigured<game::Player>(playerObject, [&](game::Player& p) { p.Camera = camera; });
        clock = Make("Clock")->AddComponent<game::TimeManager>();
        config = MakeTable<game::NightZombieSpawnerConfig>("Night");
        config->ZombiesToSpawn = table;
        // A child of the player, so the ring of spawn points moves along. All three nights share
        // one configuration until a test replaces it.
        spawner = AddConfigured<game::NightZombieSpawner>(Make("Night Spawner", playerObject->transform()),
                                                          [&](game::NightZombieSpawner& s) {
                                                              s.defaultNightConfig = config;
                                                              s.fullMoonNightConfig = config;
                                                              s.bloodMoonNightConfig = config;
                                                          });
        // At 0 m only the first table entry is eligible, so each night zombie is a "Z.Near"
        // whatever the table draws.
        MakeLocomotive(0.0f);
    }

    // One attempt with its draws queued: the cooldown's, the angle (as a share of a full turn)
    // and the radius (as a share of the range), then the table's.
    void AttemptAt(float angleShare, float radiusShare = 0.5f) {
        // Right only when the first try is accepted: a rejected one would take the table's 0.0 as
        // its next angle.
        engine::Random::QueueValues({0.5f, angleShare, radiusShare, 0.0f});
        spawner->TrySpawn();
        engine::Random::ClearQueued();
    }
    // Turns degrees from the view into the share of a full turn that the spawner draws. Its angle
    // starts at +x, so forward (+z) is 90 degrees: Share(0) is 90 / 360 = 0.25 and Share(180) is
    // 270 / 360 = 0.75. Adding 360 keeps the value positive, since fmod keeps the sign of its
    // first argument.
    static float Share(float degreesFromForward) {
        return std::fmod(90.0f - degreesFromForward + 360.0f, 360.0f) / 360.0f;
    }

    game::Player* player = nullptr;
    game::TimeManager* clock = nullptr;
    game::NightZombieSpawnerConfig* config = nullptr;
    game::NightZombieSpawner* spawner = nullptr;
};

TEST_F(NightZombies, PointsWithinSixtyDegreesOfTheViewAreRejected) {
    struct Case {
        float degrees;
        bool placed;
    } cases[] = {{0.0f, false}, {59.0f, false}, {-59.0f, false}, {61.0f, true}, {-61.0f, true}, {180.0f, true}};
    for (const Case& c : cases) {
        // Zombies of the previous case go first, and the frame completes it, so each count below
        // stands for one attempt.
        for (auto* p : PlacedZombies()) engine::Object::Destroy(p->gameObject());
        Frame();
        // One try at the asked angle; the other 19 straight ahead, rejected too.
        std::vector<float> draws{0.5f, Share(c.degrees), 0.5f};
        // An attempt makes up to 20 tries, each taking an angle and a radius. Filling all of them
        // keeps a rejected case from reaching an unqueued draw that might land outside the view.
        for (int i = 0; i < 19; ++i)
            for (float v : {Share(0.0f), 0.5f}) draws.push_back(v);
        engine::Random::QueueValues(draws);
        spawner->TrySpawn();
        engine::Random::ClearQueued();
        auto placed = PlacedZombies();
        EXPECT_EQ(placed.size(), c.placed ? 1u : 0u) << c.degrees << " degrees";
        if (c.placed && !placed.empty()) {
            const glm::vec3 at = placed[0]->transform()->position();
            // A radius share of 0.5 is the middle of the ring, 15 m from the player at the origin.
            EXPECT_NEAR(std::hypot(at.x, at.z), 15.0f, 2.0f) << "on the ring";
        }
    }
}

TEST_F(NightZombies, ManyNightZombiesAllAppearOnTheRingOutsideTheView) {
    // A fixed seed makes the 40 attempts repeat exactly. Fewer may succeed, because an attempt
    // whose tries are all rejected places nothing; hence at least 35.
    engine::Random::InitState(7);
    for (int i = 0; i < 40; ++i) spawner->TrySpawn();
    auto placed = PlacedZombies();
    ASSERT_GE(placed.size(), 35u);
    for (auto* p : placed) {
        const glm::vec3 at = p->transform()->position();
        const float r = std::hypot(at.x, at.z);
        EXPECT_GE(r, 8.0f);
        EXPECT_LE(r, 22.0f);
        // With the player at the origin looking along +z, z / r is the cosine of the angle from
        // the view. The cosine of 60 degrees is 0.5, so a smaller value lies outside.
        EXPECT_LT(at.z / r, 0.5f) << "outside the view cone";
    }
}

TEST_F(NightZombies, TheTimerRunsOnlyAtNightAndResumesWhereItStopped) {
    // Starts 0.5 s short of the cooldown. Three seconds of day must leave the timer at 1.5; then
    // 0.45 s of night brings it to 1.95, still too early, and 0.1 s more passes 2.0.
    spawner->spawnTimer = 1.5f;
    spawner->spawnCooldown = 2.0f;
    Step(3.0f);
    EXPECT_TRUE(PlacedZombies().empty()) << "by day nothing";
    EXPECT_FLOAT_EQ(spawner->spawnTimer, 1.5f);
    clock->StartNight(game::NightType::Default);
    Step(0.45f);
    EXPECT_TRUE(PlacedZombies().empty());
    Step(0.1f);
    EXPECT_EQ(PlacedZombies().size(), 1u) << "the first attempt after 0.5 s of night";
    EXPECT_LT(spawner->spawnTimer, 0.1f) << "started again at the attempt";
    // The attempt also draws a new cooldown, which replaces the 2.0 set above.
    EXPECT_GE(spawner->spawnCooldown, 6.0f);
    EXPECT_LE(spawner->spawnCooldown, 10.0f);
}

TEST_F(NightZombies, TheNightTypePicksTheConfiguration) {
    auto* fullMoon = MakeTable<game::NightZombieSpawnerConfig>("FullMoon");
    auto* bloodMoon = MakeTable<game::NightZombieSpawnerConfig>("BloodMoon");
    // Set after the spawner was created, so it has to look up its configuration on each call and
    // not keep one from the start.
    spawner->fullMoonNightConfig = fullMoon;
    spawner->bloodMoonNightConfig = bloodMoon;
    for (auto [type, expected] : {std::pair{game::NightType::Default, config},
                                  std::pair{game::NightType::FullMoon, fullMoon},
                                  std::pair{game::NightType::BloodMoon, bloodMoon}}) {
        clock->StartNight(type);
        EXPECT_EQ(spawner->GetActiveConfig(), expected) << static_cast<int>(type);
    }
}

TEST_F(NightZombies, ANightZombieJoinsTheSectionAroundTheSpawner) {
    AttemptAt(Share(180.0f));
    ASSERT_EQ(PlacedZombies().size(), 1u);
    EXPECT_EQ(PlacedZombies()[0]->transform()->parent(), nullptr) << "no section: the scene root";

    auto* section = Make("Section");
    section->AddComponent<game::LevelSection>();
    auto* volume = section->AddComponent<engine::BoxCollider>();
    volume->SetIsTrigger(true);
    volume->SetSize({60, 20, 60});
    // Brings the new volume into the physics world at once, so the attempt finds it although no
    // frame has run.
    engine::Physics::SyncTransforms();
    AttemptAt(Share(180.0f));
    auto placed = PlacedZombies();
    ASSERT_EQ(placed.size(), 2u);
    // Only the second zombie belongs to the section; the first was placed before it existed and
    // came out at the scene root.
    EXPECT_EQ(placed[1]->transform()->parent(), section->transform());
    EXPECT_EQ(placed[1]->GetComponent<game::EnemyHealth>()->OnDied.ListenerCount(), 1u) << "initialised";
}

// Two ways to end without a zombie: the table names a template that is not registered, which is
// warned about once, or it has nothing to give at this distance.
TEST_F(NightZombies, AnUnknownTemplateOrAnEmptyTableEndsTheAttemptWithoutAZombie) {
    table->ZombiesConfigs = {{{"Z.Missing"}, 0.0f, 1.0f}};
    AttemptAt(Share(180.0f));
    EXPECT_TRUE(PlacedZombies().empty());
    EXPECT_EQ(Warnings("no template 'Z.Missing'"), 1u);
    table->ZombiesConfigs = {{{"Z.Near"}, 500.0f, 1.0f}}; // nothing eligible at 0 m
    AttemptAt(Share(180.0f));
    EXPECT_TRUE(PlacedZombies().empty());
}

} // namespace
} // namespace world_tests

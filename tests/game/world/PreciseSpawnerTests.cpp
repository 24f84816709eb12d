// Precise spawners: a drawn number of weighted targets at distinct points, skipped by chance,
// capped per spawn, spread over frames or delays, and one event per target actually placed.
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/GameObjectsSpawner.h"
#include "game/world/NumberProbabilities.h"
#include "tests/game/world/WorldFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"

#include <glm/geometric.hpp>
#include <set>
#include <tuple>

namespace world_tests {
namespace {

using engine::TemplateRef;
using game::GameObjectsSpawner;

// The tests share one root that carries the spawner and its points. Tests that loop over cases
// destroy it, run a frame and make a new one, so each case starts with a fresh spawner. The events
// counter belongs to the fixture rather than the spawner, so it keeps adding up across spawners
// until a test resets it.
class PreciseSpawners : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        root = Make("Spawner");
    }

    // A table with a single entry, so every draw yields n. The draw still takes a random value,
    // which matters to tests that queue values.
    game::NumberProbabilities* Count(int n) {
        auto* t = MakeTable<game::NumberProbabilities>("Count");
        t->ProbabilitiesList = {{100, n, false, 0}};
        return t;
    }
    game::GameObjectsProbabilities* Targets(std::vector<game::BaseProbability<TemplateRef>> entries) {
        auto* t = MakeTable<game::GameObjectsProbabilities>("Targets");
        t->ProbabilitiesList = std::move(entries);
        return t;
    }
    // An entry without a limit gets a false flag and a 0; the 0 is only a filler there, not a cap
    // of zero.
    static game::BaseProbability<TemplateRef> E(float w, const char* name, std::optional<int> limit = {}) {
        return {w, TemplateRef{name}, limit.has_value(), limit.value_or(0)};
    }

    // A spawner with `points` points one metre apart along X, placing `count` targets from `targets`.
    GameObjectsSpawner* MakeSpawner(int points, game::NumberProbabilities* count,
                                    game::GameObjectsProbabilities* targets,
                                    const std::function<void(GameObjectsSpawner&)>& more = {}) {
        // Points are children of root, so destroying root removes them along with the spawner.
        std::vector<game::TransformRef> list;
        for (int i = 0; i < points; ++i) {
            auto* p = Make("Point" + std::to_string(i), root->transform());
            p->transform()->SetPosition({static_cast<float>(i), 0.0f, 10.0f});
            list.emplace_back(p->transform());
        }
        auto* s = AddConfigured<GameObjectsSpawner>(root, [&](GameObjectsSpawner& s) {
            s.spawnPoints = list;
            s.numberOfItemsProbabilities = count;
            s.itemsProbabilities = targets;
            s.setParent = true;
            s.spawnParent = root->transform();
            // Runs last, so a test can override any of the defaults set above, such as the parent.
            if (more) more(s);
        });
        // Attached after creation and before the spawner is returned, so it counts every placement
        // a test causes through Spawn.
        s->OnSpawnedAnyItemEvent.AddListener([this] { ++events; });
        return s;
    }

    static std::vector<Placed*> PlacedObjects() { return engine::FindObjectsOfType<Placed>(); }

    engine::GameObject* root = nullptr;
    int events = 0;
};

// Seven placements on five points: the limit makes the first five distinct, then gives way rather
// than stopping the spawn, and the last two reuse points.
TEST_F(PreciseSpawners, FivePointsSevenPlacementsUseFiveDistinctPointsFirst) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::InitState(seed);
        events = 0;
        auto* s = MakeSpawner(5, Count(7), Targets({E(100, "Test.A")}),
                              [](GameObjectsSpawner& s) { s.limitOnePointToOneItem = true; });
        // Placed one by one, so the order of the point choices can be read back.
        std::vector<float> xs;
        // The event fires once per placement, while the new object is already findable. Reading
        // back() relies on the newest object coming last in the list.
        s->OnSpawnedAnyItemEvent.AddListener([&] {
            auto placed = PlacedObjects();
            xs.push_back(placed.back()->transform()->position().x);
        });
        s->Spawn();
        // An assert, because the next line forms begin() + 5 and must not run on a shorter list.
        ASSERT_EQ(xs.size(), 7u);
        EXPECT_EQ(std::set<float>(xs.begin(), xs.begin() + 5).size(), 5u) << "seed " << seed;
        // Reused points do not add to the used set, so it stays at 5 after 7 placements.
        EXPECT_EQ(s->usedSpawnPoints().size(), 5u);
        EXPECT_EQ(events, 7);
        engine::Object::Destroy(root);
        // Destruction takes effect during a frame. Without this one, the next seed would also find
        // the seven targets placed here, which are children of root.
        Frame();
        root = Make("Spawner");
    }
}

TEST_F(PreciseSpawners, WithoutTheLimitAPointMayBeUsedAgain) {
    auto* s = MakeSpawner(3, Count(3), Targets({E(100, "Test.A")}));
    // Three attempts take two integers each. A roll of 50 lets the attempt through, and index 0 is
    // the point MakeSpawner put at x = 0, so all three targets land there.
    engine::Random::QueueInts({50, 0, 50, 0, 50, 0}); // skip roll, point index, per attempt
    s->Spawn();
    auto placed = PlacedObjects();
    ASSERT_EQ(placed.size(), 3u);
    for (auto* p : placed)
        EXPECT_FLOAT_EQ(p->transform()->position().x, 0.0f);
}

TEST_F(PreciseSpawners, PlacedTargetsTakeThePointPoseUnderTheSpawnParentOrAtTheRoot) {
    // The order matters: with true the target goes away with its holder, while with false it sits
    // at the scene root and outlives both Destroy calls. Running false first would leave an extra
    // target for the next case to count.
    for (bool setParent : {true, false}) {
        auto* holder = Make("Holder");
        auto* s = MakeSpawner(1, Count(1), Targets({E(100, "Test.B")}), [&](GameObjectsSpawner& s) {
            s.setParent = setParent;
            s.spawnParent = holder->transform();
        });
        engine::Transform* point = s->spawnPoints[0].Get();
        // The point is moved after the spawner was created, so the pose has to be read when Spawn
        // runs.
        point->SetPosition({3.0f, 1.0f, 4.0f});
        point->SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
        s->Spawn();
        auto placed = PlacedObjects();
        ASSERT_EQ(placed.size(), 1u);
        engine::Transform* t = placed[0]->transform();
        // With setParent false the target has no parent, even though spawnParent is still set.
        EXPECT_EQ(t->parent(), setParent ? holder->transform() : nullptr);
        EXPECT_NEAR(glm::distance(t->position(), glm::vec3(3, 1, 4)), 0.0f, 1e-4f);
        EXPECT_NEAR(engine::Quat::Angle(t->rotation(), point->rotation()), 0.0f, 0.01f);
        engine::Object::Destroy(root);
        engine::Object::Destroy(holder);
        Frame();
        root = Make("Spawner");
    }
}

// An attempt is skipped when the roll is at most the skip chance: with 25, a roll of 25 skips and
// 26 places. As rolls start at 1, a chance of 0 never skips, and 100 always does.
TEST_F(PreciseSpawners, SkipChanceIsAPercentOfRollsFromOneToOneHundred) {
    // {skipItemSpawnProbability, roll, placed}
    const std::tuple<int, int, bool> cases[] = {
        {25, 25, false},   {25, 26, true},  {25, 1, false},  {0, 1, true},
        {100, 100, false}, {100, 1, false}, {99, 100, true},
    };
    for (auto [skip, roll, placed] : cases) {
        auto* s = MakeSpawner(1, Count(1), Targets({E(100, "Test.A")}),
                              [skip](GameObjectsSpawner& s) { s.skipItemSpawnProbability = skip; });
        events = 0;
        // Only the skip roll is queued. There is one point and one target, so later draws cannot
        // change the result.
        engine::Random::QueueInts({roll});
        s->Spawn();
        EXPECT_EQ(PlacedObjects().size(), placed ? 1u : 0u) << "skip " << skip << " roll " << roll;
        EXPECT_EQ(events, placed ? 1 : 0);
        // A skipped attempt picks nothing, so it takes no share of a cap.
        EXPECT_EQ(s->usedItems().size(), placed ? 1u : 0u);
        engine::Object::Destroy(root);
        Frame();
        root = Make("Spawner");
    }
}

TEST_F(PreciseSpawners, CapsHoldWithinOneSpawnAndStartAfreshAtTheNext) {
    // A has weight 90 against 10, so six picks that all miss it have a chance of 0.1^6, one in a
    // million. Once A reaches its cap of 1, the remaining picks go to B.
    auto* s = MakeSpawner(8, Count(6), Targets({E(90, "Test.A", 1), E(10, "Test.B")}),
                          [](GameObjectsSpawner& s) { s.limitOnePointToOneItem = true; });
    for (int round = 1; round <= 2; ++round) {
        s->Spawn();
        int a = 0, b = 0;
        for (auto* p : PlacedObjects())
            (p->kind == "A" ? a : b) += 1;
        // Targets from the first spawn stay in the world, so the totals grow: 1 A and 5 B after
        // round one, 2 and 10 after round two. A cap carried over would leave A at 1.
        EXPECT_EQ(a, round) << "one A per spawn";
        EXPECT_EQ(b, 5 * round);
        // Six in both rounds, not twelve after the second, because the list of picks restarts with
        // each Spawn.
        EXPECT_EQ(s->usedItems().size(), 6u);
    }
}

TEST_F(PreciseSpawners, ATargetThatCannotBeMadeRaisesNoEventButStillCountsAsAPick) {
    auto* s = MakeSpawner(4, Count(4), Targets({E(50, "Test.Missing", 1), E(50, "Test.C")}));
    // The weights are 50 and 50, so 0.1 falls in the first half and selects the missing template.
    // That uses up its cap of 1, leaving the other three picks to Test.C.
    engine::Random::QueueValues({0.5f, 0.1f}); // the count, then the first pick: the missing one
    s->Spawn();
    EXPECT_EQ(events, static_cast<int>(PlacedObjects().size()));
    EXPECT_EQ(PlacedObjects().size(), 3u)
        << "the missing template is picked once (its cap) and places nothing";
    EXPECT_EQ(s->usedItems().size(), 4u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Test.Missing"));
}

// A null count table is accepted here because the count is taken from the six points; the error
// count of zero checks that nothing is reported for it.
TEST_F(PreciseSpawners, OneAttemptPerPointWhenTheCountComesFromThePoints) {
    auto* s = MakeSpawner(6, nullptr, Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
        s.getNumberOfItemsFromSpawnPoints = true;
        s.limitOnePointToOneItem = true;
    });
    s->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 6u);
    EXPECT_EQ(s->usedSpawnPoints().size(), 6u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(PreciseSpawners, SpreadingRunsBatchesOnLaterFramesAndWaitsAfterAFullLastBatch) {
    // {count, placed after Spawn, after frame 1, after frame 2, frame the routine ends on}
    const std::tuple<int, int, int, int, int> cases[] = {{5, 2, 4, 5, 2}, {4, 2, 4, 4, 2}, {1, 1, 1, 1, 0}};
    for (auto [count, now, f1, f2, endFrame] : cases) {
        auto* s = MakeSpawner(6, Count(count), Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
            s.optimizedSpawning = true;
            s.maxSpawnPerFrame = 2;
            s.debugLog = true;
        });
        // Drops the previous case's closing message, which would otherwise make this routine look
        // finished at once.
        engine::Log::Clear();
        s->Spawn();
        EXPECT_EQ(static_cast<int>(PlacedObjects().size()), now) << "count " << count;
        // Holds the frame on which the closing message first appeared. -1 means not yet, and the
        // checks below only replace that value, so the earliest frame is kept.
        int ended = engine::Log::Contains("Spawned") ? 0 : -1;
        Frame();
        EXPECT_EQ(static_cast<int>(PlacedObjects().size()), f1) << "count " << count;
        if (ended < 0 && engine::Log::Contains("Spawned")) ended = 1;
        Frame();
        EXPECT_EQ(static_cast<int>(PlacedObjects().size()), f2) << "count " << count;
        if (ended < 0 && engine::Log::Contains("Spawned")) ended = 2;
        EXPECT_EQ(ended, endFrame) << "count " << count;
        EXPECT_TRUE(engine::Log::Contains("Spawner Spawned " + std::to_string(count) + " out of " +
                                          std::to_string(count)));
        engine::Object::Destroy(root);
        Frame();
        root = Make("Spawner");
    }
}

// The batch size is raised to at least one, so a setting of 0 still makes progress: one target in
// Spawn, then one per frame.
TEST_F(PreciseSpawners, ABatchOfZeroStillHoldsOneAttempt) {
    MakeSpawner(3, Count(3), Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
        s.optimizedSpawning = true;
        s.maxSpawnPerFrame = 0;
    })->Spawn();
    EXPECT_EQ(PlacedObjects().size(), 1u);
    Frame();
    EXPECT_EQ(PlacedObjects().size(), 2u);
    Frame();
    EXPECT_EQ(PlacedObjects().size(), 3u);
}

TEST_F(PreciseSpawners, CustomTimingsWaitTheBeforeDelayThenTheDelayBetweenBatches) {
    auto* s = MakeSpawner(3, Count(3), Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
        s.optimizedSpawning = true;
        s.maxSpawnPerFrame = 1;
        s.useCustomOptimizedTimings = true;
        s.customBeforeSpawnDelay = 0.5f;
        s.customBetweenSpawnDelay = 0.2f;
    });
    s->Spawn();
    // With custom timings even the first batch waits, unlike the per-frame spreading above, where
    // it is placed inside Spawn.
    EXPECT_EQ(PlacedObjects().size(), 0u);
    std::vector<float> at;
    std::size_t seen = 0;
    // 120 frames of 0.01 s cover 1.2 s, well past the last expected placement at 0.9 s.
    for (int i = 0; i < 120; ++i) {
        Frame(0.01f);
        // Notes one time per new target, so two placed in the same frame would give two equal
        // entries and fail the spacing checks.
        for (; seen < PlacedObjects().size(); ++seen)
            at.push_back(engine::Time::time());
    }
    ASSERT_EQ(at.size(), 3u);
    // A delay is noticed on a frame boundary, so a placement may come up to one 0.01 s frame late;
    // the tolerance is just above that. The first wait is 0.5 s, and each later one adds 0.2 s.
    EXPECT_NEAR(at[0], 0.5f, 0.011f);
    EXPECT_NEAR(at[1], 0.7f, 0.011f);
    EXPECT_NEAR(at[2], 0.9f, 0.011f);
}

TEST_F(PreciseSpawners, CustomTimingsWithNothingToPlaceEndAtOnce) {
    auto* s = MakeSpawner(3, Count(0), Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
        s.optimizedSpawning = true;
        s.useCustomOptimizedTimings = true;
        s.customBeforeSpawnDelay = 5.0f;
        s.debugLog = true;
    });
    // No frame is run before the check, so the closing message must come from within Spawn,
    // without the 5 s delay.
    s->Spawn();
    EXPECT_TRUE(engine::Log::Contains("Spawner Spawned 0 out of 0"));
}

TEST_F(PreciseSpawners, UnusableContentIsReportedOnceAtCreationAndSpawnsNothing) {
    struct Case {
        const char* name;
        int points;
        // The empty flags are only set together with their table flag, since clearing the list
        // goes through the table pointer.
        bool countTable, emptyCount, targetTable, emptyTargets;
        const char* reported;
    };
    const Case cases[] = {
        {"no points", 0, true, false, true, false, "spawnPoints is empty"},
        {"no target table", 3, true, false, false, false, "itemsProbabilities is not set"},
        {"empty target table", 3, true, false, true, true, "itemsProbabilities has no entries"},
        {"no count table", 3, false, false, true, false, "numberOfItemsProbabilities is not set"},
        {"empty count table", 3, true, true, true, false, "numberOfItemsProbabilities has no entries"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        game::NumberProbabilities* count = c.countTable ? Count(2) : nullptr;
        // Emptied before MakeSpawner, because the content is checked when the spawner is created.
        if (c.emptyCount) count->ProbabilitiesList.clear();
        game::GameObjectsProbabilities* targets = c.targetTable ? Targets({E(100, "Test.A")}) : nullptr;
        if (c.emptyTargets) targets->ProbabilitiesList.clear();
        auto* s = MakeSpawner(c.points, count, targets);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.reported)) << c.name;
        s->Spawn();
        s->Spawn();
        EXPECT_EQ(PlacedObjects().size(), 0u) << c.name;
        // Exactly one error after creation and two Spawn calls shows that spawning does not repeat
        // the report.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u) << c.name;
        engine::Object::Destroy(root);
        Frame();
        root = Make("Spawner");
    }
}

TEST_F(PreciseSpawners, ASpreadingSpawnEndsWithItsSection) {
    auto* s = MakeSpawner(6, Count(6), Targets({E(100, "Test.A")}), [](GameObjectsSpawner& s) {
        s.optimizedSpawning = true;
        s.maxSpawnPerFrame = 1;
        s.setParent = false; // placed at the root, so they outlive the spawner
    });
    s->Spawn();
    Frame();
    engine::Object::Destroy(root);
    Frames(10); // the spawner is removed at the end of the first of these frames
    // One target comes from Spawn, one from the first frame and one from the frame at whose end
    // the spawner is removed. The remaining three of the six are never placed.
    EXPECT_EQ(PlacedObjects().size(), 3u);
}

} // namespace
} // namespace world_tests

#include "tests/support/SceneFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;

namespace {

class NavigationTest : public testing_support::SceneFixture {
protected:
    // A slab of navigation geometry whose top is at y = 0.
    GameObject* Ground(glm::vec3 center, glm::vec3 size, Transform* parent = nullptr) {
        auto* go = Make("Ground", parent);
        go->transform()->SetPosition(center - glm::vec3(0, 0.5f, 0));
        go->AddComponent<BoxCollider>()->SetSize({size.x, 1, size.z});
        go->AddComponent<NavMeshGeometry>();
        return go;
    }
    GameObject* Obstacle(glm::vec3 center, glm::vec3 size) {
        auto* go = Make("Obstacle");
        go->transform()->SetPosition(center);
        go->AddComponent<BoxCollider>()->SetSize(size);
        go->AddComponent<NavMeshGeometry>();
        return go;
    }
    NavMeshAgent* Agent(glm::vec3 at) {
        auto* go = Make("Agent");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Frames until the agent stops having a path (or the time runs out).
    void WalkUntilArrived(NavMeshAgent* a, float seconds) {
        for (float t = 0; t < seconds && (a->hasPath() || a->pathPending()); t += 1.0f / 60)
            Frame();
    }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z)); }
};

TEST_F(NavigationTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 2.0f)) << "no mesh yet";
    Ground({0, 0, 0}, {20, 1, 20});
    auto* plain = Make("NotMarked"); // a collider without the marker is not navigation geometry
    plain->transform()->SetPosition({40, -0.5f, 0});
    plain->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    ASSERT_NE(NavMesh::AddRegionNow(Bounds({10, 0, 0}, {70, 10, 30})), 0u);

    struct Case {
        glm::vec3 from;
        bool found;
        glm::vec3 nearest;
    };
    // The walkable edge sits one agent radius (0.5, in 0.2 m cells: 0.6) inside the slab's edge at x = 10.
    for (const Case& c : {Case{{0, 1.7f, 0}, true, {0, 0, 0}}, Case{{0, 2.3f, 0}, false, {}},
                          Case{{11.0f, 0, 3}, true, {9.4f, 0, 3}}, Case{{12.3f, 0, 3}, false, {}},
                          Case{{40, 0.5f, 0}, false, {}}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.y);
        ASSERT_EQ(NavMesh::SamplePosition(c.from, hit, 2.0f, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.nearest.x, 0.25f);
        EXPECT_NEAR(hit.position.y, c.nearest.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.nearest.z, 0.25f);
        EXPECT_NEAR(hit.distance, glm::length(hit.position - c.from), 1e-3f);
    }
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 2.0f, 0)) << "no area in the mask";
}

TEST_F(NavigationTest, NothingInsideAClosedBoxIsWalkable) {
    Ground({0, 0, 0}, {20, 1, 20});
    Obstacle({5, 3, 5}, {6, 6, 6})->transform()->SetRotation(Quat::Euler(0, 30, 0)); // a house
    NavMesh::AddRegionNow(Bounds({0, 0, 0}, {20, 10, 20}));
    // From the middle of its floor, the nearest walkable point is outside its walls.
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 5.0f));
    glm::vec3 local = glm::inverse(Quat::Euler(0, 30, 0)) * (hit.position - glm::vec3(5, 0, 5));
    EXPECT_TRUE(std::fabs(local.x) > 3.0f || std::fabs(local.z) > 3.0f) << local.x << ", " << local.z;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 2.0f));

    // A tilted box is a ramp: walkable all along its slope.
    FrameLoop::Reset();
    Ground({0, 0, 0}, {20, 1, 20});
    Obstacle({0, 0, 0}, {4, 0.4f, 12})->transform()->SetRotation(Quat::Euler(-15, 0, 0));
    NavMesh::AddRegionNow(Bounds({0, 0, 0}, {20, 10, 20}));
    ASSERT_TRUE(NavMesh::SamplePosition({0, 1.2f, 3.5f}, hit, 0.5f));
    EXPECT_GT(hit.position.y, 0.9f) << "on the ramp, not the ground under it";
}

TEST_F(NavigationTest, AgentWalksAroundABoxToItsGoal) {
    Ground({0, 0, 0}, {30, 1, 30});
    Obstacle({0, 1, 0}, {8, 2, 1}); // a wall across the straight line
    NavMesh::AddRegionNow(Bounds({0, 0, 0}, {30, 10, 30}));
    auto* agent = Agent({0, 0, -6});
    agent->speed = 4;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    EXPECT_TRUE(agent->pathPending());
    Frame();
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(agent->remainingDistance(), 12.5f) << "the way round is longer than the 12 m straight line";

    float walked = 0;
    glm::vec3 last = agent->transform()->position();
    for (float t = 0; t < 15 && agent->hasPath(); t += 1.0f / 60) {
        Frame();
        glm::vec3 p = agent->transform()->position();
        walked += Flat(p, last);
        last = p;
        ASSERT_FALSE(std::fabs(p.x) < 4.0f && std::fabs(p.z) < 0.5f) << "walked through the wall at " << p.x;
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Flat(agent->transform()->position(), {0, 0, 6}), 0.1f);
    EXPECT_GT(walked, 12.5f);
    // It faces the way it last walked: away from the wall, toward +Z.
    EXPECT_GT((agent->transform()->rotation() * glm::vec3(0, 0, 1)).z, 0.0f);
}

TEST_F(NavigationTest, RemovingARegionLeavesItsAgentsOffTheMeshWhileOthersWalk) {
    // Two track sections 128 m apart, each a surface over its own ground: no tile is shared.
    auto section = [&](float z) {
        BuildScope scope; // as a template is built: the surface wakes with its values set
        auto* root = Make("Section");
        root->transform()->SetPosition({0, 0, z});
        Ground({0, 0, z + 15}, {30, 1, 28}, root->transform());
        auto* surface = root->AddComponent<NavMeshSurface>();
        surface->buildAsync = false;
        surface->center = {0, 0, 15};
        surface->size = {30, 10, 28};
        return root;
    };
    auto* first = section(0);
    const int tilesOfFirst = NavMesh::tileCount();
    section(128);
    const int tilesOfBoth = NavMesh::tileCount();
    ASSERT_GT(tilesOfFirst, 0);
    ASSERT_GT(tilesOfBoth, tilesOfFirst);
    auto* stays = Agent({0, 0, 134});
    auto* leaves = Agent({0, 0, 6});
    ASSERT_TRUE(stays->isOnNavMesh());
    ASSERT_TRUE(leaves->isOnNavMesh());
    ASSERT_TRUE(stays->SetDestination({0, 0, 154}));
    ASSERT_TRUE(leaves->SetDestination({0, 0, 26}));
    Step(0.5f);

    Object::Destroy(first); // its surface goes at the end of the frame, and its tiles with it
    Frame();
    EXPECT_EQ(NavMesh::tileCount(), tilesOfBoth - tilesOfFirst);
    const glm::vec3 where = leaves->transform()->position();
    Step(1.0f);
    EXPECT_FALSE(leaves->isOnNavMesh());
    EXPECT_FALSE(leaves->hasPath());
    EXPECT_EQ(leaves->transform()->position(), where) << "it stands";
    Log::Clear();
    EXPECT_FALSE(leaves->SetDestination({0, 0, 20}));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "SetDestination"));

    WalkUntilArrived(stays, 10);
    EXPECT_LT(Flat(stays->transform()->position(), {0, 0, 154}), 0.1f);
}

TEST_F(NavigationTest, AgentFollowsWarpResetAndEnabled) {
    Ground({0, 0, 0}, {20, 1, 20});
    NavMesh::AddRegionNow(Bounds({0, 0, 0}, {20, 10, 20}));
    auto* agent = Agent({100, 0, 100});
    EXPECT_FALSE(agent->isOnNavMesh()) << "nothing under it";
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));

    ASSERT_TRUE(agent->Warp({2, 0.3f, 2}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f) << "placed on the mesh";
    // Without a path it stands and keeps the way it faces.
    agent->transform()->SetRotation(Quat::Euler(0, 37, 0));
    const glm::vec3 placed = agent->transform()->position();
    Step(0.5f);
    EXPECT_EQ(agent->transform()->position(), placed);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 37.0f, 1e-3f);

    // Unreachable: nothing of the mesh near the target. It stands, with no path.
    EXPECT_FALSE(agent->SetDestination({60, 0, 60}));
    EXPECT_FALSE(agent->hasPath());
    Step(0.2f);
    EXPECT_EQ(agent->transform()->position(), placed);

    ASSERT_TRUE(agent->SetDestination({-6, 0, -6}));
    Step(0.5f);
    EXPECT_TRUE(agent->hasPath());
    const glm::vec3 moving = agent->transform()->position();
    EXPECT_GT(Flat(moving, placed), 0.5f);
    agent->ResetPath();
    Step(0.3f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_LT(Flat(agent->transform()->position(), moving), 0.2f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavigationTest, TilesBuiltOnWorkersLandOverLaterFramesAndAgentsStepOnThem) {
    Ground({0, 0, 0}, {60, 1, 60});
    auto* agent = Agent({5, 0, 5});
    NavMesh::AddRegion(Bounds({0, 0, 0}, {60, 10, 60}));
    EXPECT_TRUE(NavMesh::isBuilding());
    // A creator that warps right away, before the tiles exist (a zombie laid with its section).
    EXPECT_FALSE(agent->Warp({5, 0, 5}));
    // Frames here take no time, so give the workers some between them.
    for (int i = 0; i < 2000 && NavMesh::isBuilding(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(NavMesh::isBuilding()) << "tiles never landed";
    EXPECT_GT(NavMesh::tileCount(), 0);
    Frame();
    EXPECT_TRUE(agent->isOnNavMesh()) << "it stepped onto the tile built under it";
    ASSERT_TRUE(agent->SetDestination({-5, 0, -5}));
    WalkUntilArrived(agent, 10);
    EXPECT_LT(Flat(agent->transform()->position(), {-5, 0, -5}), 0.1f);
}

// The geometry of a region's tiles is gathered a few tiles a frame; finishing the build takes in
// whatever is still waiting, so a large region lands whole.
TEST_F(NavigationTest, ALargeRegionGatheredAFewTilesAFrameLandsWhole) {
    Ground({0, 0, 0}, {200, 1, 200});
    NavMesh::AddRegion(Bounds({0, 0, 0}, {200, 10, 200}));
    Frame();
    NavMesh::FinishBuilding();
    EXPECT_FALSE(NavMesh::isBuilding());
    const float tile =
        static_cast<float>(NavMesh::GetSettingsByID(0).tileSize) * NavMesh::GetSettingsByID(0).voxelSize;
    const int across =
        static_cast<int>(std::floor(100.0f / tile)) - static_cast<int>(std::floor(-100.0f / tile)) + 1;
    EXPECT_EQ(NavMesh::tileCount(), across * across);
    NavMeshHit hit;
    for (glm::vec3 corner :
         {glm::vec3(-95, 0, -95), glm::vec3(95, 0, 95), glm::vec3(-95, 0, 95), glm::vec3(95, 0, -95)})
        EXPECT_TRUE(NavMesh::SamplePosition(corner, hit, 1.0f)) << corner.x << ", " << corner.z;
}

// A source is skipped for tiles it lay outside of when last walked, unless it has moved since.
TEST_F(NavigationTest, AMovedSourceIsGatheredWhereItStandsNow) {
    GameObject* slab = Ground({10, 0, 10}, {16, 1, 16});
    const Bounds region({60, 0, 10}, {140, 10, 30});
    NavMesh::AddRegionNow(region);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.5f));
    ASSERT_FALSE(NavMesh::SamplePosition({110, 0, 10}, hit, 0.5f));

    slab->transform()->SetPosition({110, -0.5f, 10});
    // Only the tiles where it lies now, far from where it was walked.
    NavMesh::RebuildArea(Bounds({110, 0, 10}, {4, 4, 4}));
    NavMesh::FinishBuilding();
    EXPECT_TRUE(NavMesh::SamplePosition({110, 0, 10}, hit, 0.5f)) << "built where the slab lies now";
    NavMesh::RebuildArea(Bounds({10, 0, 10}, {4, 4, 4}));
    NavMesh::FinishBuilding();
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.5f)) << "and gone where it was";
}

TEST_F(NavigationTest, AgentTypeTableNamesTheOneAgentType) {
    ASSERT_EQ(NavMesh::GetSettingsCount(), 1);
    const int id = NavMesh::GetSettingsByIndex(0).agentTypeID;
    EXPECT_EQ(id, 0);
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(id), "Humanoid");
    EXPECT_EQ(NavMesh::GetSettingsNameFromID(7), "");
    EXPECT_EQ(NavMesh::GetSettingsByIndex(1).agentTypeID, -1);
}

} // namespace

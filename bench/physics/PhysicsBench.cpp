// Stepping 500 dynamic boxes dropped in a heap onto a ground slab, through the engine's physics
// kind and through Bullet directly, in the same run. Both worlds hold the same scene with the same
// solver, sleep thresholds, damping and combined friction, and both step 300 times (6 s of game
// time: the boxes fall, pile up and settle). The raw side also reads every body's pose back, as
// a game must; ours writes them into the transforms and tells contacts.
//
// Times are the stepping thread's CPU time. For the goal line both worlds take turns in blocks of
// 25 steps and the total times are compared: ours at most 1.15 times raw Bullet.

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kBodies = 500;
constexpr int kSteps = 300;
constexpr float kStep = 0.02f;

// The heap is chaotic: the two worlds add their bodies differently, drift apart within a second
// and pile up a little differently, so each round starts from another layout (the same on both
// sides) and the totals average that out.
int gLayout = 0;

glm::vec3 Start(int i) {
    // Ten by ten, five layers, a little apart and staggered so that they tumble.
    int layer = i / 100, x = i % 10, z = (i / 10) % 10;
    const float stagger = 0.2f + 0.05f * static_cast<float>(gLayout % 8);
    return {static_cast<float>(x) * 1.3f - 6.0f + stagger * static_cast<float>(layer % 2),
            1.0f + static_cast<float>(layer) * 1.6f,
            static_cast<float>(z) * 1.3f - 6.0f + stagger * 0.5f * static_cast<float>(layer % 3)};
}

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// ---- ours ----

void BuildOurs() {
    engine::FrameLoop::Reset();
    engine::Physics::ResetSettings();
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    for (int i = 0; i < kBodies; ++i) {
        auto* go = engine::GameObject::Create("Box");
        go->transform()->SetPosition(Start(i));
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::BoxCollider>();
    }
}

double RunOurs(bool throughFrames) {
    BuildOurs();
    const double t0 = CpuSeconds();
    for (int s = 0; s < kSteps; ++s) {
        if (throughFrames)
            engine::FrameLoop::Step(kStep); // one fixed step per frame
        else
            engine::Physics::Simulate(kStep);
    }
    return CpuSeconds() - t0;
}

// ---- raw Bullet ----

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(50, 0.5f, 50)};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> poses;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Friction 0.6 once combined (Bullet multiplies the two sides).
        const float friction = std::sqrt(0.6f);
        auto ground = std::make_unique<btRigidBody>(0.0f, nullptr, &groundShape);
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        ground->setFriction(friction);
        world.addRigidBody(ground.get());
        bodies.push_back(std::move(ground));
        btVector3 inertia;
        boxShape.calculateLocalInertia(1.0f, inertia);
        // The engine's angular drag of 0.05 as Bullet damping at this step.
        const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
        for (int i = 0; i < kBodies; ++i) {
            glm::vec3 p = Start(i);
            auto b = std::make_unique<btRigidBody>(1.0f, nullptr, &boxShape, inertia);
            b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            b->setFriction(friction);
            b->setDamping(0.0f, angularDamping);
            b->setSleepingThresholds(0.15f, 0.15f);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
        poses.resize(bodies.size());
    }
    ~RawWorld() {
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }
};

double RunRaw() {
    RawWorld raw;
    const double t0 = CpuSeconds();
    for (int s = 0; s < kSteps; ++s) {
        raw.world.stepSimulation(kStep, 0);
        for (std::size_t i = 0; i < raw.bodies.size(); ++i)
            raw.poses[i] = raw.bodies[i]->getWorldTransform();
        benchmark::DoNotOptimize(raw.poses.data());
    }
    return CpuSeconds() - t0;
}

void BM_Ours(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunOurs(false));
}
void BM_OursThroughFrames(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunOurs(true));
}
void BM_RawBullet(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunRaw());
}

// Both worlds exist side by side and take turns, 25 steps at a time, so that whatever else the
// machine does lands on both sides alike while each still runs on its own warm caches.
void ReportRatio() {
    constexpr int kRounds = 12, kBlock = 25;
    double ours = 0, raw = 0;
    RunOurs(false); // warm the allocator on both sides
    RunRaw();
    for (int r = 0; r < kRounds; ++r) {
        gLayout = r;
        BuildOurs();
        RawWorld world;
        for (int s = 0; s < kSteps; s += kBlock) {
            const double t0 = CpuSeconds();
            for (int k = 0; k < kBlock; ++k)
                engine::Physics::Simulate(kStep);
            const double t1 = CpuSeconds();
            for (int k = 0; k < kBlock; ++k) {
                world.world.stepSimulation(kStep, 0);
                for (std::size_t i = 0; i < world.bodies.size(); ++i)
                    world.poses[i] = world.bodies[i]->getWorldTransform();
                benchmark::DoNotOptimize(world.poses.data());
            }
            const double t2 = CpuSeconds();
            ours += t1 - t0;
            raw += t2 - t1;
        }
    }
    gLayout = 0;
    const double steps = kRounds * kSteps;
    std::printf("physics_500_bodies_ours %.3f ms per step\n", ours * 1000.0 / steps);
    std::printf("physics_500_bodies_raw_bullet %.3f ms per step\n", raw * 1000.0 / steps);
    std::printf("GOAL physics_step_vs_raw_bullet %.3f x (goal <= 1.15)\n", ours / raw);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("Physics/500Bodies300Steps/Ours", BM_Ours)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Physics/500Bodies300Steps/OursThroughFrames", BM_OursThroughFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Physics/500Bodies300Steps/RawBullet", BM_RawBullet)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportRatio();
    engine::FrameLoop::Reset();
    return engine::Log::Count(engine::LogLevel::Error) == 0 ? 0 : 1;
}

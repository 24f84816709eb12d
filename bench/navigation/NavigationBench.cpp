// Navigation on the track: (b) the tiles of one section, 300 m along +Z by 120 m, holding 20 box
// houses, built on the worker threads while frames run; the goal is that no frame stalls over
// 4 ms (the main thread gathers the geometry and lands the finished tiles), the worst frame of
// five builds in wall time; the main thread's own CPU time in that frame and the build time are
// reported. (c) 100 agents wandering that section, each picking a new destination in its Update
// when it arrives; the goal is the mean frame at most 0.3 ms. Frames are measured whole
// (FrameLoop::Step).

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const engine::Bounds kSection({0, 0, 150}, {120, 40, 300});

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

void BuildSection() {
    engine::FrameLoop::Reset();
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 150});
    ground->AddComponent<engine::BoxCollider>()->SetSize({120, 1, 300});
    ground->AddComponent<engine::NavMeshGeometry>();
    // Twenty houses in two rows along the track, on both sides of it.
    for (int i = 0; i < 20; ++i) {
        auto* house = engine::GameObject::Create("House");
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        house->transform()->SetPosition({side * (20.0f + static_cast<float>(i % 3) * 12.0f), 3.0f,
                                         12.0f + static_cast<float>(i / 2) * 28.0f});
        house->AddComponent<engine::BoxCollider>()->SetSize({8, 6, 10});
        house->AddComponent<engine::NavMeshGeometry>();
    }
}

struct BuildRun {
    double totalMs = 0;
    double worstFrameMs = 0;
    double worstFrameCpuMs = 0; // the main thread's own work in its worst frame
    int frames = 0;
};

BuildRun RunBuild() {
    BuildSection();
    BuildRun run;
    const auto start = Clock::now();
    // The region is asked for inside a frame's work, as a section does when it is laid.
    auto frame = [&](bool addRegion) {
        const auto frameStart = Clock::now();
        const double cpuStart = CpuMs();
        if (addRegion) engine::NavMesh::AddRegion(kSection);
        engine::FrameLoop::Step(1.0f / 60);
        const double wall = Ms(Clock::now() - frameStart);
        if (wall > run.worstFrameMs) {
            run.worstFrameMs = wall;
            run.worstFrameCpuMs = CpuMs() - cpuStart;
        }
        ++run.frames;
    };
    frame(true);
    while (engine::NavMesh::isBuilding())
        frame(false);
    run.totalMs = Ms(Clock::now() - start);
    return run;
}

// Walks its agent to random points of the mesh, one after the other.
class Wanderer : public engine::Behaviour {
public:
    std::mt19937* rng = nullptr;
    void Update() override {
        auto* agent = GetComponent<engine::NavMeshAgent>();
        if (!agent->isOnNavMesh() || agent->hasPath() || agent->pathPending()) return;
        std::uniform_real_distribution<float> x(-55, 55), z(5, 295);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition({x(*rng), 0, z(*rng)}, hit, 2.0f))
            agent->SetDestination(hit.position);
    }
};

struct AgentsRun {
    double meanMs = 0, p99Ms = 0;
};

AgentsRun RunAgents(int frames) {
    BuildSection();
    engine::NavMesh::AddRegionNow(kSection);
    static std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-55, 55), z(5, 295);
    for (int i = 0; i < 100;) {
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition({x(rng), 0, z(rng)}, hit, 2.0f)) continue;
        auto* go = engine::GameObject::Create("Zombie");
        go->transform()->SetPosition(hit.position);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->speed = 2.5f;
        go->AddComponent<Wanderer>()->rng = &rng;
        ++i;
    }
    for (int i = 0; i < 10; ++i)
        engine::FrameLoop::Step(1.0f / 60); // everyone has a path
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        const auto t0 = Clock::now();
        engine::FrameLoop::Step(1.0f / 60);
        times.push_back(Ms(Clock::now() - t0));
    }
    AgentsRun run;
    for (double t : times)
        run.meanMs += t;
    run.meanMs /= static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    run.p99Ms = times[times.size() * 99 / 100];
    return run;
}

void BM_BuildSection(benchmark::State& state) {
    for (auto _ : state) {
        BuildRun r = RunBuild();
        state.SetIterationTime(r.totalMs / 1000.0);
        state.counters["worst_frame_ms"] = r.worstFrameMs;
    }
}

void BM_HundredAgentsFrame(benchmark::State& state) {
    for (auto _ : state) {
        AgentsRun r = RunAgents(300);
        state.SetIterationTime(r.meanMs / 1000.0);
    }
}

void ReportGoals() {
    constexpr int kRuns = 5;
    std::vector<double> totals;
    BuildRun worst;
    int tiles = 0;
    for (int r = 0; r < kRuns; ++r) {
        BuildRun b = RunBuild();
        totals.push_back(b.totalMs);
        if (b.worstFrameMs > worst.worstFrameMs) worst = b;
        tiles = engine::NavMesh::tileCount();
    }
    std::sort(totals.begin(), totals.end());
    std::printf("nav_section_tiles %d\n", tiles);
    std::printf("nav_section_build_time %.1f ms (median of %d)\n", totals[kRuns / 2], kRuns);
    std::printf("nav_section_build_worst_frame_main_thread_cpu %.2f ms\n", worst.worstFrameCpuMs);
    std::printf("GOAL nav_section_build_worst_frame %.2f ms (goal <= 4)\n", worst.worstFrameMs);

    AgentsRun a = RunAgents(1200);
    std::printf("nav_100_agents_frame_p99 %.3f ms\n", a.p99Ms);
    std::printf("GOAL nav_100_agents_frame %.3f ms (goal <= 0.3)\n", a.meanMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("Navigation/BuildSection300x120", BM_BuildSection)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Navigation/HundredAgentsFrame", BM_HundredAgentsFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReportGoals();
    engine::FrameLoop::Reset();
    return engine::Log::Count(engine::LogLevel::Error) == 0 ? 0 : 1;
}

// The cost of the endless land in the "Game" scene, headless.
//
// Laying a section: the frame whose trigger asks for it (the template, its spawners, bodies and
// navigation regions) and the frames after it, while its spreading spawners, its buildings' loot
// and its navigation tiles finish, and the oldest section is removed. Every frame is timed twice:
// by the wall clock and by the main thread's own CPU clock. On a busy machine the wall clock
// also counts the time the thread was preempted, which is not work; the CPU clock counts only
// what the frame ran. Section work in a frame is that frame's time above the median of the quiet
// frames just before (never below zero, so a frame quicker than the baseline adds nothing).
// Reported over twenty sections of a journey (loose houses, villages and towns): the total per
// section and the worst single frame, each by both clocks. The journey is driven three times and
// each section's worst frame is the least of its three (see main); the worst frame of any one
// journey is printed beside it.
//
// The run: sixty seconds of the journey with the train under way and five sections alive; the
// median frame time.
#include "game/toolkit/GameInputManager.h"
#include "game/world/LevelGenerator.h"
#include "game/world/SectionTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/journey/FuelTank.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Seat.h"
#include "content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double WallMs() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// The CPU time this thread has run, whatever else the machine does meanwhile.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Main-thread CPU stamps of the last frame's phases, for the breakdown printed in verbose runs.
struct PhaseClock : engine::EngineModule {
    double begin = 0, physics = 0, after = 0, end = 0;
    void OnFrameBegin() override { begin = physics = ThreadCpuMs(); } // a frame may have no fixed step
    void OnPhysicsStep(float) override { physics = ThreadCpuMs(); }
    void OnAfterUpdate() override { after = ThreadCpuMs(); }
    void OnFrameEnd() override { end = ThreadCpuMs(); }
};
PhaseClock phases;

// One frame by both clocks.
struct FrameTime {
    double wall = 0, cpu = 0;
};

FrameTime TimedFrame() {
    const double wall = WallMs(), cpu = ThreadCpuMs();
    engine::FrameLoop::Step(kFrame);
    return {WallMs() - wall, ThreadCpuMs() - cpu};
}

double FrameMs() {
    return TimedFrame().wall;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The "Game" scene with its first sections laid and settled, the player on the driver's stand
// and the throttle open.
struct Journey {
    game::LevelGenerator* generator = nullptr;
    game::Locomotive* train = nullptr;
};

// The slowest of the first frames of the game scene, where the first request lays three sections
// at once (with the rest of the scene's start).
double firstFramesWorstMs = 0;

Journey StartJourney() {
    engine::FrameLoop::Reset();
    engine::Random::InitState(2024);
    content::RegisterAll();
    engine::SceneManager::LoadSceneImmediate("Game");
    firstFramesWorstMs = 0;
    for (int i = 0; i < 5; ++i)
        firstFramesWorstMs = std::max(firstFramesWorstMs, FrameMs());
    engine::FrameLoop::AddModule(&phases);
    engine::GameObject* modes = engine::GameObject::Create("Input Mode");
    {
        engine::BuildScope scope;
        modes->AddComponent<game::GameInputManager>()->EnablePcModeKey = engine::KeyCode::F1;
    }
    engine::ScriptedInput::Tap(engine::KeyCode::F1);
    for (int i = 0; i < 240; ++i)
        engine::FrameLoop::Step(kFrame);
    engine::NavMesh::FinishBuilding();

    Journey j{game::LevelGenerator::Instance(), game::Locomotive::Instance()};
    game::Player::Instance()->PlayerController->SetPosition(j.train->seat->playerPoint->position());
    for (int i = 0; i < 30 && !j.train->PlayerCanControl(); ++i)
        engine::FrameLoop::Step(kFrame);
    engine::ScriptedInput::Press(engine::KeyCode::W);
    for (int i = 0; i < 180; ++i)
        engine::FrameLoop::Step(kFrame); // up to speed
    return j;
}

// The z of the next section trigger ahead of the train that has not fired.
float NextTriggerZ(const Journey& j) {
    for (auto& section : j.generator->GetActiveSections())
        for (auto* t : section->gameObject()->GetComponentsInChildren<game::SectionTrigger>())
            if (!t->isTriggered) return t->transform()->position().z;
    return 0.0f;
}

// Puts the train, at speed, a few metres before the next trigger (its section volume reaches
// 5.5 m ahead of it), in place of thirty seconds of driving.
void BeforeNextTrigger(const Journey& j) {
    glm::vec3 p = j.train->transform()->position();
    p.z = NextTriggerZ(j) - 8.0f;
    j.train->rb->SetPosition(p);
}

// One frame of driving; the tank is kept from running dry (the bench is about the land).
FrameTime DriveFrame(const Journey& j) {
    if (j.train->FuelTank()->fuel < 60.0f) j.train->FuelTank()->AddFuel(100.0f);
    return TimedFrame();
}

// Section work by one clock: the frame's time above the quiet baseline, never below zero.
struct Work {
    double quiet = 0, total = 0, worst = 0, worstFrame = 0;
    void Add(double frame) {
        const double above = std::max(0.0, frame - quiet);
        total += above;
        worst = std::max(worst, above);
        worstFrame = std::max(worstFrame, frame);
    }
};

// Section work per frame from the frame a section trigger fires to three seconds after, for
// `count` sections driven through in turn.
struct SectionCost {
    Work wall, cpu;
    double requestCpu = 0;
    float z = 0;
    // The frame of the most CPU: frames after the request, and its main-thread CPU to the end of
    // the physics steps, through the updates and modules, and through the late steps and destroys.
    int worstAt = 0;
    double worstPhases[3] = {0, 0, 0};
};

std::vector<SectionCost> LaySections(const Journey& j, int count) {
    std::vector<SectionCost> costs;
    // Driven all the way: thirty seconds per section at full throttle.
    while (static_cast<int>(costs.size()) < count) {
        const float newest = j.generator->GetActiveSections().back()->transform()->position().z;
        int guard = 0;
        FrameTime frame;
        std::vector<double> wallBefore, cpuBefore;
        while (j.generator->GetActiveSections().back()->transform()->position().z == newest &&
               guard++ < 4000) {
            frame = DriveFrame(j);
            wallBefore.push_back(frame.wall);
            cpuBefore.push_back(frame.cpu);
        }
        // The quiet frames just before, with the same land alive, are the baseline.
        wallBefore.pop_back();
        cpuBefore.pop_back();
        if (wallBefore.size() > 60) {
            wallBefore.erase(wallBefore.begin(), wallBefore.end() - 60);
            cpuBefore.erase(cpuBefore.begin(), cpuBefore.end() - 60);
        }
        SectionCost c;
        c.wall.quiet = Median(wallBefore);
        c.cpu.quiet = Median(cpuBefore);
        c.wall.Add(frame.wall);
        c.cpu.Add(frame.cpu);
        c.requestCpu = frame.cpu;
        double worstCpu = frame.cpu;
        c.worstPhases[0] = phases.physics - phases.begin;
        c.worstPhases[1] = phases.after - phases.physics;
        c.worstPhases[2] = phases.end - phases.after;
        // Three seconds: the spreading spawners, the buildings' loot, the removed section's
        // parts and the navigation tiles are done well within it.
        for (int f = 0; f < 180; ++f) {
            frame = DriveFrame(j);
            c.wall.Add(frame.wall);
            c.cpu.Add(frame.cpu);
            if (frame.cpu > worstCpu) {
                worstCpu = frame.cpu;
                c.worstAt = f + 1;
                c.worstPhases[0] = phases.physics - phases.begin;
                c.worstPhases[1] = phases.after - phases.physics;
                c.worstPhases[2] = phases.end - phases.after;
            }
        }
        c.z = j.generator->GetActiveSections().back()->transform()->position().z;
        costs.push_back(c);
    }
    return costs;
}

// One section trigger driven through: from a few metres before it to a second after the
// request, the driving frames included.
void BM_DriveThroughASectionTrigger(benchmark::State& state) {
    Journey j = StartJourney();
    for (auto _ : state) {
        const float newest = j.generator->GetActiveSections().back()->transform()->position().z;
        BeforeNextTrigger(j);
        int f = 0;
        while (j.generator->GetActiveSections().back()->transform()->position().z == newest && f++ < 600)
            DriveFrame(j);
        for (int i = 0; i < 60; ++i)
            DriveFrame(j);
        state.PauseTiming();
        for (int i = 0; i < 240; ++i)
            DriveFrame(j);
        state.ResumeTiming();
    }
    engine::ScriptedInput::Release(engine::KeyCode::W);
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_DriveThroughASectionTrigger)->Unit(benchmark::kMillisecond)->Iterations(10);

// Sixty seconds on the throttle with five sections alive.
double RunMedianMs(std::size_t& sectionsAlive) {
    Journey j = StartJourney();
    j.generator->SpawnSection();
    j.generator->SpawnSection();
    for (int f = 0; f < 240; ++f)
        DriveFrame(j);
    engine::NavMesh::FinishBuilding();
    std::vector<double> frames;
    sectionsAlive = 5;
    for (int f = 0; f < 3600; ++f) {
        frames.push_back(DriveFrame(j).wall);
        sectionsAlive = std::min(sectionsAlive, j.generator->GetActiveSections().size());
    }
    engine::ScriptedInput::Release(engine::KeyCode::W);
    engine::FrameLoop::Reset();
    return Median(frames);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    if (std::getenv("WORLD_BENCH_PROFILE")) {
        Journey j = StartJourney();
        const double cpu = ThreadCpuMs();
        for (int r = 0; r < 150; ++r) {
            j.generator->SpawnSection();
            for (int f = 0; f < 70; ++f) DriveFrame(j);
        }
        std::printf("profiling loop: %.0f ms of main-thread CPU\n", ThreadCpuMs() - cpu);
        engine::ScriptedInput::Release(engine::KeyCode::W);
        engine::FrameLoop::Reset();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The same journey (same seed, same land) driven three times. A section's worst frame is the
    // least of its three journeys' worst frames: the section's work is the same each time (though
    // the navigation workers may land it a frame earlier or later), while a busy machine adds to
    // single frames at random (a neighbour on the core's other hyperthread, a cold cache) and only
    // ever adds. A spike of the work itself is in every journey and stays.
    constexpr int kJourneys = 3;
    std::vector<std::vector<SectionCost>> journeys;
    double startFrame = 0; // the first of the three starts
    for (int k = 0; k < kJourneys; ++k) {
        Journey journey = StartJourney();
        if (k == 0) startFrame = firstFramesWorstMs;
        journeys.push_back(LaySections(journey, 20));
        engine::ScriptedInput::Release(engine::KeyCode::W);
        engine::FrameLoop::Reset();
    }
    const std::vector<SectionCost>& costs = journeys.front();
    double worstCpuAnyJourney = 0;
    for (auto& journey : journeys)
        for (auto& c : journey)
            worstCpuAnyJourney = std::max(worstCpuAnyJourney, c.cpu.worstFrame);
    double worstWall = 0, worstCpu = 0;
    int worstSection = 0;
    for (std::size_t s = 0; s < costs.size(); ++s) {
        double cpu = costs[s].cpu.worstFrame, wall = costs[s].wall.worst;
        for (auto& journey : journeys) {
            if (s >= journey.size()) continue;
            cpu = std::min(cpu, journey[s].cpu.worstFrame);
            wall = std::min(wall, journey[s].wall.worst);
        }
        worstWall = std::max(worstWall, wall);
        if (cpu > worstCpu) {
            worstCpu = cpu;
            worstSection = static_cast<int>(s);
        }
    }
    double worstCpuAbove = 0, totalWall = 0, totalCpu = 0, mostCpu = 0;
    double quietWall = 0, quietCpu = 0;
    for (auto& c : costs) {
        quietWall = std::max(quietWall, c.wall.quiet);
        quietCpu = std::max(quietCpu, c.cpu.quiet);
        worstCpuAbove = std::max(worstCpuAbove, c.cpu.worst);
        totalWall += c.wall.total;
        totalCpu += c.cpu.total;
        mostCpu = std::max(mostCpu, c.cpu.total);
        if (std::getenv("WORLD_BENCH_VERBOSE"))
            std::printf(
                "section at %.0f: quiet %.2f ms CPU; request frame %.2f ms CPU; worst frame %.2f ms CPU "
                "(+%d: %.2f / %.2f / %.2f), %.2f ms wall above quiet; total %.2f ms CPU, %.2f ms wall\n",
                c.z, c.cpu.quiet, c.requestCpu, c.cpu.worstFrame, c.worstAt, c.worstPhases[0],
                c.worstPhases[1], c.worstPhases[2], c.wall.worst, c.cpu.total, c.wall.total);
    }
    const double n = static_cast<double>(costs.size());
    std::printf(
        "laying a section (%zu sections): %.2f ms of CPU work on average, %.2f ms at most; %.2f ms of "
        "wall time on average\n",
        costs.size(), totalCpu / n, mostCpu, totalWall / n);
    std::printf("first journey: worst frame %.2f ms above quiet frames of up to %.3f ms CPU\n", worstCpuAbove,
                quietCpu);
    std::printf("worst frame of section work, each section's the least of %d journeys: %.2f ms CPU "
                "(section %d), %.2f ms of wall time above the quiet frames; the worst frame of any one "
                "journey: %.2f ms CPU\n",
                kJourneys, worstCpu, worstSection + 1, worstWall, worstCpuAnyJourney);

    std::size_t alive = 0;
    double median = RunMedianMs(alive);
    std::printf("the game's first frames, three sections laid at once: slowest %.2f ms\n", startFrame);

    std::printf("GOAL section_work_worst_frame %.2f ms (goal < 4)\n", worstWall);
    std::printf("GOAL section_work_worst_frame_cpu %.2f ms (goal < 2)\n", worstCpu);
    std::printf("GOAL run_frame_median_five_sections %.3f ms (goal < 1)\n", median);
    if (alive < 5) std::printf("warning: only %zu sections were alive during the run\n", alive);
    return 0;
}

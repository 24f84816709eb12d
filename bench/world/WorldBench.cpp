// The cost of the endless land in the "Game" scene, headless.
//
// Laying a section: the frame whose trigger asks for it (the template, its spawners, bodies and
// navigation regions) and the frames after it, while its spreading spawners, its buildings' loot
// and its navigation tiles finish, and the oldest section is removed. Section work in a frame is
// that frame's time above the median of quiet frames. Reported over twenty sections of a journey
// (loose houses, villages and towns): the total per section and the worst single frame.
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
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

// Phase stamps of the last frame, for the breakdown printed in verbose runs.
struct PhaseClock : engine::EngineModule {
    Clock::time_point begin, physics, after, end;
    void OnFrameBegin() override { begin = physics = Clock::now(); } // a frame may have no fixed step
    void OnPhysicsStep(float) override { physics = Clock::now(); }
    void OnAfterUpdate() override { after = Clock::now(); }
    void OnFrameEnd() override { end = Clock::now(); }
    static double Ms(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }
};
PhaseClock phases;

double FrameMs() {
    auto t0 = Clock::now();
    engine::FrameLoop::Step(kFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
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
double DriveFrame(const Journey& j) {
    if (j.train->FuelTank()->fuel < 60.0f) j.train->FuelTank()->AddFuel(100.0f);
    return FrameMs();
}

// Section work per frame from the frame a section trigger fires to three seconds after, for
// `count` sections driven through in turn.
struct SectionCost {
    double total = 0, worst = 0, request = 0, quiet = 0;
    float z = 0;
    // The worst frame: frames after the request, and its time to the end of the physics steps,
    // through the updates and modules, and through the late steps and destroys.
    int worstAt = 0;
    double worstPhases[3] = {0, 0, 0};
};

std::vector<SectionCost> LaySections(const Journey& j, int count) {
    double quiet = 0;
    std::vector<SectionCost> costs;
    // Driven all the way: thirty seconds per section at full throttle.
    while (static_cast<int>(costs.size()) < count) {
        const float newest = j.generator->GetActiveSections().back()->transform()->position().z;
        int guard = 0;
        double ms = 0;
        std::vector<double> before;
        while (j.generator->GetActiveSections().back()->transform()->position().z == newest &&
               guard++ < 4000) {
            ms = DriveFrame(j);
            before.push_back(ms);
        }
        // The quiet frames just before, with the same land alive, are the baseline.
        before.pop_back();
        if (before.size() > 60) before.erase(before.begin(), before.end() - 60);
        quiet = Median(before);
        if (std::getenv("WORLD_BENCH_VERBOSE"))
            std::printf("  request frame: to physics end %.2f, to after-update %.2f, to frame end %.2f\n",
                        PhaseClock::Ms(phases.begin, phases.physics),
                        PhaseClock::Ms(phases.physics, phases.after),
                        PhaseClock::Ms(phases.after, phases.end));
        SectionCost c;
        c.request = ms - quiet;
        c.total = c.request;
        c.worst = c.request;
        // Three seconds: the spreading spawners, the buildings' loot, the removed section's
        // parts and the navigation tiles are done well within it. The total is not clipped at
        // zero, so the noise of quiet frames cancels out.
        for (int f = 0; f < 180; ++f) {
            double work = DriveFrame(j) - quiet;
            c.total += work;
            if (work > c.worst) {
                c.worstAt = f + 1;
                c.worstPhases[0] = PhaseClock::Ms(phases.begin, phases.physics);
                c.worstPhases[1] = PhaseClock::Ms(phases.physics, phases.after);
                c.worstPhases[2] = PhaseClock::Ms(phases.after, phases.end);
            }
            c.worst = std::max(c.worst, work);
        }
        c.z = j.generator->GetActiveSections().back()->transform()->position().z;
        c.quiet = quiet;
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
        frames.push_back(DriveFrame(j));
        sectionsAlive = std::min(sectionsAlive, j.generator->GetActiveSections().size());
    }
    engine::ScriptedInput::Release(engine::KeyCode::W);
    engine::FrameLoop::Reset();
    return Median(frames);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Journey journey = StartJourney();
    std::vector<SectionCost> costs = LaySections(journey, 20);
    engine::ScriptedInput::Release(engine::KeyCode::W);
    engine::FrameLoop::Reset();
    double worst = 0, total = 0, worstTotal = 0, quiet = 0;
    for (auto& c : costs) {
        quiet = std::max(quiet, c.quiet);
        worst = std::max(worst, c.worst);
        total += c.total;
        worstTotal = std::max(worstTotal, c.total);
        if (std::getenv("WORLD_BENCH_VERBOSE"))
            std::printf("section at %.0f: request frame %.2f ms, worst %.2f ms (+%d: %.2f / %.2f / %.2f), "
                        "total %.2f ms\n",
                        c.z, c.request, c.worst, c.worstAt, c.worstPhases[0], c.worstPhases[1],
                        c.worstPhases[2], c.total);
    }
    std::printf("laying a section: %.2f ms of work in all on average, %.2f ms at most (%zu sections, quiet "
                "frames up to %.3f ms)\n",
                total / static_cast<double>(costs.size()), worstTotal, costs.size(), quiet);

    const double startFrame = firstFramesWorstMs;
    std::size_t alive = 0;
    double median = RunMedianMs(alive);
    std::printf("the game's first frames, three sections laid at once: slowest %.2f ms\n", startFrame);

    std::printf("GOAL section_work_worst_frame %.2f ms (goal < 4)\n", worst);
    std::printf("GOAL run_frame_median_five_sections %.3f ms (goal < 1)\n", median);
    if (alive < 5) std::printf("warning: only %zu sections were alive during the run\n", alive);
    return 0;
}

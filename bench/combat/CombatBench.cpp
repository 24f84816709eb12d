// The cost of a night fight in the "Game" scene, headless: five sections alive, night started,
// and forty zombies chasing the player from 40 to 70 m off, each sending its agent to the
// player every frame. The player stands (invincible) so none of them reaches it during the ten
// seconds measured; the night spawner keeps adding its own. The median frame time.
#include "game/combat/ZombieAI.h"
#include "game/journey/TimeManager.h"
#include "game/player/HealthContainer.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/world/LevelGenerator.h"
#include "content/Content.h"
#include "engine/core/Find.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The environment can set another number of zombies for a trial run; text that isn't a number
// gives 0 through atoi, and none are placed.
const int kZombies = std::getenv("NIGHT_BENCH_ZOMBIES") ? std::atoi(std::getenv("NIGHT_BENCH_ZOMBIES")) : 40;

double FrameMs() {
    const auto start = std::chrono::steady_clock::now();
    engine::FrameLoop::Step(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in the order they were measured.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// What the fight looked like when measuring began, printed beside the timing so a fast result from
// a nearly empty scene can be noticed.
struct Night {
    std::size_t sections = 0;
    int chasing = 0;
};

// Builds the whole fight from a reset loop and a fixed seed, so the benchmark and the goal
// measurement start from the same setup. The steps depend on their order: the scene runs four
// simulated seconds before sections are added, and the navigation mesh is finished before
// positions are sampled on it.
Night StartNight() {
    engine::FrameLoop::Reset();
    engine::Random::InitState(2025);
    content::RegisterAll();
    engine::SceneManager::LoadSceneImmediate("Game");
    for (int i = 0; i < 240; ++i)
        engine::FrameLoop::Step(kFrame);
    game::LevelGenerator* generator = game::LevelGenerator::Instance();
    generator->SpawnSection();
    generator->SpawnSection();
    for (int i = 0; i < 120; ++i)
        engine::FrameLoop::Step(kFrame);
    engine::NavMesh::FinishBuilding();

    game::Player* player = game::Player::Instance();
    player->PlayerHealth->HealthContainer->SetIsInvincible(true);
    const glm::vec3 at = player->transform()->position();
    std::vector<game::ZombieAI*> zombies;
    // Tries are capped apart from placements, so ground with few walkable spots ends the loop with
    // fewer zombies instead of hanging it.
    for (int placed = 0, tries = 0; placed < kZombies && tries < 1000; ++tries) {
        // A full circle in radians; with the radius it gives a point on a ring around the player.
        const float angle = engine::Random::Range(0.0f, 6.2831855f);
        const float radius = engine::Random::Range(40.0f, 70.0f);
        engine::NavMeshHit hit;
        // No walkable point within 2 m of the chosen spot: this uses up a try but places nothing.
        if (!engine::NavMesh::SamplePosition(at + glm::vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius),
                                             hit, 2.0f))
            continue;
        auto* ai = engine::Templates::Instantiate<game::ZombieAI>("Zombie", hit.position, engine::Quat::Identity());
        ai->Init();
        // Set by hand so the chase begins at once, without waiting for the zombie to notice the
        // player.
        ai->currentState = game::ZombieAI::State::Chasing;
        zombies.push_back(ai);
        ++placed;
    }
    game::TimeManager::Instance()->StartNight(game::NightType::Default);
    // Half a simulated second for the night and the chase to get going before the counts are taken
    // and timing starts.
    for (int i = 0; i < 30; ++i)
        engine::FrameLoop::Step(kFrame);
    Night n;
    n.sections = generator->GetActiveSections().size();
    for (auto* z : zombies)
        if (z->currentState == game::ZombieAI::State::Chasing) ++n.chasing;
    return n;
}

void BM_NightFrameWithFortyZombiesChasing(benchmark::State& state) {
    StartNight();
    for (auto _ : state)
        engine::FrameLoop::Step(kFrame);
    engine::FrameLoop::Reset();
}
// The fixed count keeps this to five simulated seconds of the same fight, however fast the machine
// is.
BENCHMARK(BM_NightFrameWithFortyZombiesChasing)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Starts a new fight, since the benchmark above has reset its own; the 600 frames timed next
    // are ten simulated seconds.
    Night night = StartNight();
    std::vector<double> frames;
    for (int f = 0; f < 600; ++f)
        frames.push_back(FrameMs());
    int stillChasing = 0;
    // Searches the whole scene, unlike the count in StartNight, which covers just the zombies
    // placed there. Ones added by the night spawner are included, so the end figure can be the
    // higher one.
    for (auto* z : engine::FindObjectsOfType<game::ZombieAI>())
        if (z->currentState == game::ZombieAI::State::Chasing) ++stillChasing;
    // Comes after the count, which needs the scene's zombies still alive.
    engine::FrameLoop::Reset();
    std::printf("%zu sections alive, %d zombies chasing at the start and %d at the end of the run\n",
                night.sections, night.chasing, stillChasing);
    std::printf("GOAL night_frame_median_40_zombies %.3f ms (goal < 1)\n", Median(frames));
    return 0;
}

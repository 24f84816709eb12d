// Frame-loop dispatch cost: 10,000 components with a trivial per-frame step, and the
// preference store is measured in its own program.
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Keep this a multiple of ten: Populate builds a tenth as many objects with ten components each,
// and both measurements divide or count by this number.
constexpr int kComponents = 10000;

// Takes part in two passes of a frame, so the cost reported per component covers an Update and a
// LateUpdate call together.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

// Clears the loop first, so a second measurement doesn't also carry the components of the one
// before.
void Populate() {
    engine::FrameLoop::Reset();
    // Ten components per object, like a busy scene.
    for (int i = 0; i < kComponents / 10; ++i) {
        auto* go = engine::GameObject::Create("ticker");
        for (int k = 0; k < 10; ++k) go->AddComponent<Ticker>();
    }
    engine::FrameLoop::Step(1.0f / 60.0f); // first frame runs Start
}

void BM_FrameDispatch(benchmark::State& state) {
    Populate();
    for (auto _ : state) engine::FrameLoop::Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kComponents);
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_FrameDispatch)->Unit(benchmark::kMicrosecond);

// Times 600 frames one by one and takes the median, so a few frames interrupted by the system
// don't shift the result. A frame of 0.5 ms over 10,000 components gives 50 ns, just the goal.
double MedianNsPerComponent() {
    Populate();
    std::vector<double> ns;
    for (int f = 0; f < 600; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        engine::FrameLoop::Step(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kComponents);
    }
    engine::FrameLoop::Reset();
    // Only the middle element has to be in its sorted place, here index 300 of 600, so a full sort
    // isn't needed.
    std::nth_element(ns.begin(), ns.begin() + static_cast<long>(ns.size() / 2), ns.end());
    return ns[ns.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("GOAL frame_dispatch_per_component %.2f ns (goal <= 50)\n", MedianNsPerComponent());
    return 0;
}

// The player's cost per frame: one frame of 20 ms, so exactly one physics step, with the game's
// player template walking in circles on the ground (input sampling, ground and obstacle checks,
// the view ray, the look, the body's move and the world step).
#include "game/toolkit/GameInputManager.h"
#include "content/Content.h"
#include "content/PlayerTemplate.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr float kFrame = 0.02f; // one fixed step per frame

void BuildScene() {
    engine::FrameLoop::Reset();
    game::GameInputManager::ResetForTests();
    content::RegisterAll();

    auto* input = engine::GameObject::Create("Input Mode")->AddComponent<game::GameInputManager>();
    input->EnablePcModeKey = engine::KeyCode::F1;
    engine::ScriptedInput::Tap(engine::KeyCode::F1);

    auto* ground = engine::GameObject::Create("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
    // A wall and a crate in view, so the rays have something to find.
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 1.0f, 6.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 0.5f});

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    content::PlacePlayer(camera, {0.0f, 0.05f, 0.0f}, 0.0f);

    for (int i = 0; i < 30; ++i)
        engine::FrameLoop::Step(kFrame); // settle
    engine::ScriptedInput::Press(engine::KeyCode::W);
}

void WalkFrame() {
    engine::ScriptedInput::MoveMouse(6.0f, 0.0f); // walking in a circle keeps it on the ground
    engine::FrameLoop::Step(kFrame);
}

void BM_PlayerUpdateAndStep(benchmark::State& state) {
    BuildScene();
    for (auto _ : state)
        WalkFrame();
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_PlayerUpdateAndStep)->Unit(benchmark::kMicrosecond);

double MedianMicroseconds() {
    BuildScene();
    std::vector<double> us;
    for (int f = 0; f < 2000; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        WalkFrame();
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    engine::FrameLoop::Reset();
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    return us[us.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("GOAL player_update_and_step %.2f us (goal < 20)\n", MedianMicroseconds());
    return 0;
}

// Scratch: windowed screenshots of the generated land (not part of the build for long).
#include "LevelGenerator/LevelGenerator.h"
#include "Player/Player.h"
#include "content/Content.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    engine::Random::InitState(argc > 1 ? std::atoi(argv[1]) : 7);
    content::RegisterAll();
    if (!engine::Window::Open()) return 1;
    engine::SceneManager::LoadSceneImmediate("Game");
    auto frame = [] {
        engine::Window::PumpEvents();
        engine::FrameLoop::Step(1.0f / 60.0f);
        engine::Window::Present();
    };
    for (int i = 0; i < 30; ++i) frame();
    auto* camObj = engine::GameObject::Create("Preview Camera");
    auto* vcam = camObj->AddComponent<engine::VirtualCamera>();
    vcam->SetPriority(1000);
    int shot = 0;
    // Walk the player along the track so the sections are laid, taking shots on the way.
    for (float z = 0; z <= 1300; z += 10) {
        if (auto* p = game::Player::Instance()) p->SetPosition({-5.0f + 3.0f, 1.0f, z});
        for (int i = 0; i < 4; ++i) frame();
        if (static_cast<int>(z) % 300 == 150) {
            camObj->transform()->SetPosition({60.0f, 45.0f, z - 120.0f});
            camObj->transform()->LookAt({0.0f, 0.0f, z + 60.0f});
            for (int i = 0; i < 30; ++i) frame();
            std::string path = "/tmp/level_" + std::to_string(shot++) + ".png";
            engine::Window::SaveScreenshot(path);
            camObj->transform()->SetPosition({-5.0f - 6.0f, 2.5f, z - 30.0f});
            camObj->transform()->LookAt({-5.0f + 10.0f, 2.0f, z + 30.0f});
            frame();
            engine::Window::SaveScreenshot("/tmp/level_" + std::to_string(shot++) + "_low.png");
            std::printf("z %.0f sections %zu\n", z, game::LevelGenerator::Instance()->GetActiveSections().size());
        }
    }
    engine::FrameLoop::Reset();
    engine::Window::Close();
    std::printf("clean exit\n");
    return 0;
}

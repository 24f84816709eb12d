/*
 * Gives each test a reset engine and its own preference folder, and drives time by stepping frames
 * by hand. SetUp clears what an earlier test may have left and TearDown clears it again.
 */
#include "tests/support/SceneFixture.h"

#include "game/toolkit/RunState.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

void SceneFixture::SetUp() {
    engine::FrameLoop::Reset();
    engine::Application::ResetForTests();
    engine::Random::ClearQueued();
    engine::Random::InitState(1234);
    game::ResetRunState();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // Process id and counter together keep folders apart, both between test processes running side
    // by side and between tests within one.
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("stoker-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    engine::PlayerPrefs::Open(dataDir_);
}

void SceneFixture::TearDown() {
    engine::FrameLoop::Reset();
    game::ResetRunState();
    // The store is closed before its folder is deleted.
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void SceneFixture::Frame(float dt) { engine::FrameLoop::Step(dt); }

void SceneFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void SceneFixture::Step(float seconds, float dt) {
    // The small margin absorbs rounding: three steps of 0.1f add up to about 0.3000000045, just
    // short of 0.3f at about 0.3000000119, which would otherwise cost a fourth frame. `dt` must be
    // above zero for the loop to end.
    double end = engine::Time::unscaledTimeAsDouble() + seconds - 1e-6;
    while (engine::Time::unscaledTimeAsDouble() < end) Frame(dt);
}

engine::GameObject* SceneFixture::Make(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent);
}

std::string CallLog::Joined() const {
    std::string s;
    for (auto& c : calls) {
        if (!s.empty()) s += ' ';
        s += c;
    }
    return s;
}

} // namespace testing_support

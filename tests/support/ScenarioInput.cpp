/*
 * Feeds scripted taps to the game and steps the frame loop at a fixed 1/60 s, so that the effect
 * of an input can be checked as soon as the helper returns.
 */
#include "tests/support/ScenarioInput.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "game/toolkit/GameInputManager.h"

namespace testing_support {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Frames(int count) {
    for (int i = 0; i < count; ++i)
        engine::FrameLoop::Step(kFrame);
}

} // namespace

game::GameInputManager* AddInputModeManager(engine::GameObject* go) {
    // The scope holds back the manager's creation step until its key is set.
    engine::BuildScope scope;
    auto* manager = go->AddComponent<game::GameInputManager>();
    manager->EnablePcModeKey = kDesktopModeKey;
    return manager;
}

bool PressDesktopModeKey() {
    engine::ScriptedInput::Tap(kDesktopModeKey);
    Frames(1);
    return game::GameInputManager::IsPcInput();
}

bool SwitchToDesktopInput() {
    AddInputModeManager(engine::GameObject::Create("Input Mode"));
    return PressDesktopModeKey();
}

bool WaitUntil(const std::function<bool()>& done, float seconds) {
    // Time here is the sum of frame lengths, not the wall clock; a condition that already holds
    // costs no frame.
    for (float t = 0.0f; t < seconds; t += kFrame) {
        if (done()) return true;
        Frames(1);
    }
    // The last frame may have met the condition, and with zero `seconds` this is the only check.
    return done();
}

void Click() {
    engine::ScriptedInput::TapMouseButton(0);
    Frames(2);
}

void Key(engine::KeyCode key) {
    engine::ScriptedInput::Tap(key);
    Frames(2);
}

} // namespace testing_support

/*
 * Decides between touch and desktop input and tells the rest of the game when that changes. A key
 * press in Update flips the static flag, IsMobileInput combines it with the editor settings, and
 * RaiseInputUpdated passes the result to the touch widgets and then to the listeners.
 */
#include "game/toolkit/GameInputManager.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/TouchWidgets.h"

namespace game {

bool GameInputManager::IsMobileInput() {
    GameInputManager* instance = instance_.Get();
    if (!instance) return !engine::Application::isEditor();
    // While this branch applies, the two mode keys still flip the flag and raise the event, but
    // the answer comes from the editor setting alone.
    if (engine::Application::isEditor() && !instance->TreatEditorAsBuild)
        return instance->UseMobileInputInEditor;
    return !_pcInputDetected;
}

float GameInputManager::GetAxisRaw(std::string_view axisName) {
    if (IsMobileInput()) return engine::TouchControls::GetAxis(axisName);
    return engine::Input::GetAxisRaw(axisName);
}

void GameInputManager::ToggleMobileInputInEditor() {
    UseMobileInputInEditor = !UseMobileInputInEditor;
    RaiseInputUpdated();
}

void GameInputManager::Awake() {
    // A copy that fails the claim stops here, so listeners are not notified on its behalf.
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
    RaiseInputUpdated();
}

void GameInputManager::Update() {
    // The flag is shared by all copies. If one key served both modes, a second copy could undo the
    // switch within the same frame.
    if (instance_.Get() != this) return;
    // Only the key that leaves the stored mode is watched.
    if (_pcInputDetected) {
        if (engine::Input::GetKeyDown(EnableMobileModeKey)) {
            _pcInputDetected = false;
            RaiseInputUpdated();
            engine::Log::Info("Returned to mobile input!", this);
        }
    } else if (engine::Input::GetKeyDown(EnablePcModeKey)) {
        _pcInputDetected = true;
        RaiseInputUpdated();
        engine::Log::Info("PC Input Detected", this);
    }
}

void GameInputManager::RaiseInputUpdated() {
    engine::TouchWidget::SetTouchMode(IsMobileInput());
    OnInputUpdatedEvent.Invoke();
}

void GameInputManager::ResetForTests() {
    _pcInputDetected = false;
    OnInputUpdatedEvent.RemoveAllListeners();
    engine::TouchWidget::SetTouchMode(false);
    instance_.Reset();
}

} // namespace game

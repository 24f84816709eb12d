#include "game/toolkit/CursorLocked.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void CursorLocked::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
}

void CursorLocked::Start() {
    // A duplicate on its way out must not announce over the live switch's cursor state.
    if (instance_.Get() != this) return;
    AToggleableEnabled::Start();
}

void CursorLocked::OnStateChanged(bool isEnabledNewState) {
    engine::Input::SetCursorLockState(isEnabledNewState ? engine::CursorLockMode::Locked : modeWhenUnLocked);
}

} // namespace game

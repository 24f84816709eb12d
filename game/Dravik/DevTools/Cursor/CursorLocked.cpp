#include "Dravik/DevTools/Cursor/CursorLocked.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void CursorLocked::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance_.Reset(this);
    transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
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

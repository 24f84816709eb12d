/*
 * Applies the voted visibility state to the system cursor. The first live copy claims the instance
 * and survives scene loads, while a later one destroys itself.
 */
#include "Dravik/DevTools/Cursor/CursorVisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace game {

void CursorVisible::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance_.Reset(this);
    transform()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void CursorVisible::Start() {
    // Keeps a rejected duplicate from running the base start-up.
    if (instance_.Get() != this) return;
    AToggleableDisabled::Start();
}

void CursorVisible::OnStateChanged(bool isEnabledNewState) {
    engine::Input::SetCursorVisible(isEnabledNewState);
}

} // namespace game

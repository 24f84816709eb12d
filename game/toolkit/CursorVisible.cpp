/*
 * Applies the voted state to the system cursor, for the copy that claimed the instance in Awake.
 */
#include "game/toolkit/CursorVisible.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace game {

void CursorVisible::Awake() {
    if (!ClaimAppLifetimeInstance(instance_, this)) return;
}

void CursorVisible::Start() {
    // Without this, a later copy that still reaches Start would announce its own off state and
    // hide a cursor the live switch shows.
    if (instance_.Get() != this) return;
    AToggleableDisabled::Start();
}

void CursorVisible::OnStateChanged(bool isEnabledNewState) {
    engine::Input::SetCursorVisible(isEnabledNewState);
}

} // namespace game

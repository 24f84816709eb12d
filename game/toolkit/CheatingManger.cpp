/*
 * Combines the editor check with the stored flag; clearing the flag changes nothing in the editor.
 */
#include "game/toolkit/CheatingManger.h"

#include "engine/core/Application.h"

namespace game {

bool CheatingManger::CheatingEnabled() {
    return engine::Application::isEditor() || _cheatingEnabled;
}

} // namespace game

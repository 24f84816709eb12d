/*
 * Forwards the start button to the game controller; without one, the press only writes a warning
 * to the log.
 */
#include "game/presentation/MenuPanel.h"

#include "game/journey/GameController.h"
#include "engine/core/Log.h"

namespace game {

void MenuPanel::StartGame() {
    if (GameController* controller = GameController::Instance())
        controller->StartGame();
    else
        engine::Log::Warning("Start pressed with no game controller in the scene", this);
}

} // namespace game

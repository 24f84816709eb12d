#pragma once

#include "game/presentation/Panel.h"

namespace game {

// The menu scene's panel.
class MenuPanel : public Panel {
public:
    // Start button target: loads the game scene through the game controller.
    void StartGame();
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the menu's start button; the button itself calls the game controller.
class StartGameBtn : public engine::Behaviour {
public:
    StartGameBtn() { SetFramePhases(0); }
};

} // namespace game

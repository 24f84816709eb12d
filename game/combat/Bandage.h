#pragma once

#include "game/combat/Tool.h"

namespace game {

// The bandage in the player's hand: only shown and hidden. Its healing is driven by the held
// item's healing extension.
class Bandage : public Tool {
public:
    Bandage() { SetFramePhases(0); }

    void Show() override { Tool::Show(); }
    void Hide() override { Tool::Hide(); }
};

} // namespace game

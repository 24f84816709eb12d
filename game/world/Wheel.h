#pragma once

#include "game/world/BurnableLoot.h"

namespace game {

// A cart wheel: worth a little when sold, and it burns, if poorly.
class Wheel : public BurnableLoot {
public:
    Wheel() : BurnableLoot(5.0f, 5) {}
};

} // namespace game

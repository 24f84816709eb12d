#pragma once

#include "game/world/BurnableLoot.h"

namespace game {

// A wooden chair: worth a little when sold, and it burns well.
class Chair : public BurnableLoot {
public:
    Chair() : BurnableLoot(20.0f, 5) {}
};

} // namespace game

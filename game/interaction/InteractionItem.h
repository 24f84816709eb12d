#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker without behaviour: nothing in the game looks it up.
class InteractionItem : public engine::Behaviour {
public:
    InteractionItem() { SetFramePhases(0); }
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker without behaviour: nothing in the game looks it up.
class ComponentDisableBehaviour : public engine::Behaviour {
public:
    ComponentDisableBehaviour() { SetFramePhases(0); }
};

} // namespace game

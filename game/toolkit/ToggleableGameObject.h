#pragma once

#include "engine/core/Component.h"

namespace game {

// Flips its own object's active state; no voting. Bound to buttons by content code (the
// second call has to come from elsewhere, since this object is then inactive).
class ToggleableGameObject : public engine::Behaviour {
public:
    void Toggle();
};

} // namespace game

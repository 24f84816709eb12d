#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerCrosshair;

// The take prompt: while the crosshair points, within reach, at something takeable (a tool lying
// in the world) the take button shows, and the take input takes it. Does nothing without a
// touch-button set.
class ObjectTaker : public engine::Behaviour {
public:
    engine::Ref<PlayerCrosshair> playerCrosshair;

    void Update() override;
};

} // namespace game

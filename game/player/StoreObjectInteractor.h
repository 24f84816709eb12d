#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerCrosshair;

// The buy prompt: while the crosshair points, within reach, at a buyable object that is available
// now, the buy button shows and the buy input buys it; otherwise the button is hidden. Does
// nothing without a touch-button set. One purchase a press: the shelf itself refuses a second
// sale in the frame (its own interaction listens to the same key).
class StoreObjectInteractor : public engine::Behaviour {
public:
    engine::Ref<PlayerCrosshair> playerCrosshair;

    void Update() override;
};

} // namespace game

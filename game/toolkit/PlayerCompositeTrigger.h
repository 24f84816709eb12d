#pragma once

#include "game/toolkit/CompositeTrigger.h"
#include "game/player/PlayerCollider.h"

namespace game {

// The composite trigger for the player; can take its target from the player locator at its
// first frame.
class PlayerCompositeTrigger : public CompositeTrigger<PlayerCollider> {
public:
    bool setFromPlayerInstance = false;

    void Start() override;
};

} // namespace game

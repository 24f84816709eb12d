#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an interactive object whose use shows an advertisement.
class InteractiveWithAd : public engine::Behaviour {
public:
    InteractiveWithAd() { SetFramePhases(0); }

    bool willShowAdOnInteraction = false;

    bool WillShowAdOnInteraction() const { return willShowAdOnInteraction; }
};

} // namespace game

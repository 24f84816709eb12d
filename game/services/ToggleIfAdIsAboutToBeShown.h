#pragma once

#include "game/toolkit/ToggleIfParameter.h"

namespace game {

// Switches its objects while the interstitial countdown is at most `threshold` seconds. Unlike
// the panel it does not look at the controller's switch.
class ToggleIfAdIsAboutToBeShown : public ToggleIfParameter {
public:
    float threshold = 4.0f;

    void Update() override { UpdateState(); }

protected:
    bool ParameterIsTrue() override;
};

} // namespace game

#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

namespace game {

// A cabin gauge showing the locomotive's speed on its speedometer range: the needle turns about its own local
// vertical axis from minAngle (0) to maxAngle (1).
class Speedometer : public engine::Behaviour {
public:
    TransformRef arrow;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    Speedometer() { SetFramePhases(0); }

    // The value is clamped to [0, 1].
    void UpdateIndicator(float value);
};

} // namespace game

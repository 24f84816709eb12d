#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"

namespace game {

// A cabin gauge's needle: it turns about its own local vertical axis from minAngle (0) to
// maxAngle (1). The fuel gauge and the speedometer are this, each its own component type so
// that their users hold the one they mean.
class NeedleGauge : public engine::Behaviour {
public:
    TransformRef arrow;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    NeedleGauge() { SetFramePhases(0); }

    // The value is clamped to [0, 1].
    void UpdateIndicator(float value);
};

} // namespace game

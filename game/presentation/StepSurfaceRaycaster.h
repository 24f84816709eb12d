#pragma once

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "game/toolkit/TransformRef.h"

namespace game {

class StepSoundConfig;

// Finds the footsteps of the surface below a point: a marked surface gives its own, any other
// ground the default, and nothing within reach none.
class StepSurfaceRaycaster : public engine::Behaviour {
public:
    TransformRef raycastPoint;
    float raycastDistance = 1.0f;
    engine::LayerMask raycastMask = -1;
    StepSoundConfig* defaultStepSoundConfig = nullptr;

    StepSurfaceRaycaster() { SetFramePhases(0); }

    StepSoundConfig* GetCurrentStepSurfacePreset() const;
};

} // namespace game

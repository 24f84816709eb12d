#pragma once

#include "engine/core/Component.h"

namespace engine {

// A group of rigging constraints (arms reaching for a held item) with one weight over all of
// them: 0 leaves the animated pose alone, 1 applies the constraints fully.
class Rig : public Behaviour {
public:
    float weight = 1.0f;
};

// One rigging constraint (an arm aiming at a hand target). Its pull is its own weight times
// the weight of the Rig above it (1 with none); weights are read clamped to [0, 1].
class RigConstraint : public Behaviour {
public:
    float weight = 1.0f;
    float EffectiveWeight() const;
};

} // namespace engine

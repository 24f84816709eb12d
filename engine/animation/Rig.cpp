/*
 * Computes a constraint's pull afresh on each call, so changed weights and enabled states count at
 * once.
 */
#include "engine/animation/Rig.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

float RigConstraint::EffectiveWeight() const {
    float w = Mathf::Clamp01(weight);
    if (!isActiveAndEnabled()) return 0.0f;
    // A disabled Rig silences its constraints: 0.5 under a Rig of 0.5 gives 0.25, under a disabled
    // one 0.
    if (const Rig* rig = GetComponentInParent<Rig>())
        w *= rig->isActiveAndEnabled() ? Mathf::Clamp01(rig->weight) : 0.0f;
    return w;
}

} // namespace engine

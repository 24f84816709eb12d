#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>

namespace game {

// Fires when an object has moved past an offset from an origin along one axis (the first
// selected of x, y, z): at or beyond it with greaterThan, at or below it otherwise. Once,
// unless triggerMultipleTimes, in which case on every frame the condition holds.
class PositionTrigger : public engine::Behaviour {
public:
    engine::Event<> OnTriggered;
    bool triggerMultipleTimes = false;
    engine::Action onTriggered;
    bool disableOnTrigger = false;
    TransformRef originTransform;
    TransformRef objectTransform;
    glm::bvec3 axisToCount{false, false, false};
    // Expected offset per axis, object minus origin.
    glm::vec3 triggerPositionDifference{0.0f};
    bool greaterThan = true;
    // Length of the editor arrows; no effect in the game.
    float gizmoArrowSizeMultiplier = 1.0f;

    void Update() override;

private:
    void Fire();
    bool _wasTriggered = false;
};

} // namespace game

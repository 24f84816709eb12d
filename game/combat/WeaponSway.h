#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// Makes a hand-held model lag behind the view as it turns, then settle back to rest.
class WeaponSway : public engine::Behaviour {
public:
    WeaponSway() { SetFramePhases(kUpdatePhase); }

    // Own transform when unset.
    TransformRef weaponTransform;
    float swayAmount = 0.01f;
    float maxSwayAmount = 0.5f;
    float swaySmooth = 50.0f;
    // Keys (0, 0) and (1, 1) with flat tangents.
    engine::AnimationCurve swayCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float swaySmoothCounteraction = 1.0f;
    float rotationSwayMultiplier = -1.0f;
    float positionSwayMultiplier = 9.0f;
    glm::vec3 initialPosition{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 sway{0.0f};
    glm::quat lastRot{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;
    void Update() override;
};

} // namespace game

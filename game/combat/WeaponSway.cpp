/*
 * Adds the view's turn since the last frame to a two-axis sway, draws that sway back toward zero,
 * and eases the model's local pose toward its rest pose offset by the sway. Start records the rest
 * pose and the first rotation to compare with, so Update depends on it.
 */
#include "game/combat/WeaponSway.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

// Brings an angle into the range from -180 up to 180, so a small turn back counts as small: 350
// becomes 530, then 170 after taking off one full turn, then -10.
float WrapDegrees(float angle) {
    const float shifted = angle + 180.0f;
    return shifted - 360.0f * std::floor(shifted / 360.0f) - 180.0f;
}

} // namespace

void WeaponSway::Start() {
    if (!weaponTransform) weaponTransform = transform();
    const engine::Transform* model = weaponTransform.Get();
    initialPosition = model->localPosition();
    initialRotation = model->localRotation();
    // Measured from where the view already is, so a turned start shows no jolt.
    lastRot = transform()->rotation();
}

void WeaponSway::Update() {
    engine::Transform* model = weaponTransform.Get();
    if (!model) return;
    const float dt = engine::Time::deltaTime();

    const glm::quat current = transform()->rotation();
    const glm::vec3 delta = engine::Quat::ToEuler(glm::inverse(lastRot) * current);
    const float dx = WrapDegrees(delta.x), dy = WrapDegrees(delta.y);
    lastRot = current;

    // Back toward rest, never past it.
    const float length = glm::length(sway);
    // At zero length the division below would have no valid result.
    if (length > 0.0f) {
        const float step = swayCurve.Evaluate(dt * swaySmoothCounteraction * length * swaySmooth);
        sway = step >= length ? glm::vec2(0.0f) : sway - sway / length * step;
    }
    // Yaw feeds x, and pitch feeds y with its sign turned. At a swayAmount of 0.01, a yaw of 10
    // degrees adds 0.1.
    sway.x += swayAmount * dy;
    sway.y -= swayAmount * dx;
    // Limits the length rather than each axis, which keeps the sway's direction.
    if (glm::length(sway) > maxSwayAmount) sway = glm::normalize(sway) * maxSwayAmount;

    // Held between 0 and 1 so the blends below never overshoot their target.
    const float ease = glm::clamp(swayCurve.Evaluate(dt * swaySmooth), 0.0f, 1.0f);
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    const glm::vec3 targetPosition = initialPosition + glm::vec3(sway.x, sway.y, 0.0f) * positionSwayMultiplier * kDegToRad;
    model->SetLocalPosition(glm::mix(model->localPosition(), targetPosition, ease));
    const glm::vec3 angles = glm::vec3(-sway.y, sway.x, 0.0f) * rotationSwayMultiplier / kDegToRad;
    const glm::quat targetRotation = initialRotation * engine::Quat::Euler(angles);
    model->SetLocalRotation(engine::Quat::Slerp(model->localRotation(), targetRotation, ease));
}

} // namespace game

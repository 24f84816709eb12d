/*
 * Works in two stages: input or a caller sets a target rotation, and Update then turns the model
 * toward it by a limited step. Only the first stage depends on the switch, so a target given
 * through SetTargetDirection still takes effect while input is voted off.
 */
#include "game/player/PlayerVisualsRotator.h"

#include "game/player/PlayerController.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace game {

void PlayerVisualsRotator::SetTargetDirection(const glm::vec3& direction) {
    _targetDirection = direction;
    _targetRotation = engine::Quat::LookRotation(direction, {0.0f, 1.0f, 0.0f});
    _hasTargetRotation = true;
}

void PlayerVisualsRotator::InstantFaceDirection(const glm::vec3& direction, bool ignoreDisabledState) {
    if (!IsEnabled() && !ignoreDisabledState) return;
    SetTargetDirection(direction);
    if (engine::Transform* model = visuals.Get()) model->SetRotation(_targetRotation);
}

bool PlayerVisualsRotator::IsEnoughInputToRotate() const {
    PlayerController* controller = playerController.Get();
    return controller && (controller->hInput != 0.0f || controller->vInput != 0.0f);
}

void PlayerVisualsRotator::Update() {
    if (IsEnabled() && IsEnoughInputToRotate()) {
        PlayerController* controller = playerController.Get();
        // The input check above keeps a zero vector, which has no direction, out of normalize.
        glm::vec3 wanted = glm::normalize(glm::vec3(controller->hInput, 0.0f, controller->vInput));
        float yaw = 0.0f;
        if (engine::Transform* follow = yRotationFollow.Get()) yaw = follow->eulerAngles().y;
        // Forward input (0, 0, 1) with a yaw of 90 becomes (1, 0, 0), so forward follows the
        // pivot's heading.
        SetTargetDirection(engine::Quat::AngleAxis(yaw, {0.0f, 1.0f, 0.0f}) * wanted);
    }

    engine::Transform* model = visuals.Get();
    if (!model || !_hasTargetRotation) return;
    glm::quat current = model->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    float dot = std::fabs(glm::dot(current, _targetRotation));
    // Nearly equal rotations count as angle 0 and return below, which keeps the division by angle
    // away from zero.
    float angle = dot > 0.999999f ? 0.0f : engine::Quat::Angle(current, _targetRotation);
    if (angle <= 0.0f) return;
    float step = rotationSpeed * engine::Time::deltaTime();
    // At 540 degrees per second, a frame of 0.02 s allows 10.8 degrees; with 90 to go, the
    // fraction is 0.12. The cap of 1 stops the model from turning past the target.
    model->SetRotation(engine::Quat::Slerp(current, _targetRotation, std::fmin(1.0f, step / angle)));
}

} // namespace game

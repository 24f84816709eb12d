/*
 * Keeps the lever's place as a number from 0 to 1 and blends the two pose angles by it.
 */
#include "game/interaction/Lever.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

#include <cmath>

namespace game {

void Lever::Start() {
    Interactive::Start();
    ApplyPose();
}

void Lever::InteractBehaviour(InteractionData data) {
    if (interactionType != InteractionType::HoldToInteract) {
        // Only a value within 0.0001 of 1 goes back to 0, so a lever left at 0.4 snaps to 1 first.
        _movementPercent = std::fabs(_movementPercent - 1.0f) <= 0.0001f ? 0.0f : 1.0f;
        ApplyPose();
        return;
    }
    _movementPercent = engine::Mathf::Clamp01(_movementPercent +
                                              data.MouseDelta.x * movementSpeed * engine::Time::deltaTime());
}

void Lever::Update() {
    if (interactionType == InteractionType::HoldToInteract) ApplyPose();
}

void Lever::ApplyPose() {
    if (engine::Transform* lever = leverTransform.Get())
        lever->SetLocalEulerAngles(stateOneAngle + (stateTwoAngle - stateOneAngle) * _movementPercent);
}

} // namespace game

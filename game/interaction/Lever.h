#pragma once

#include "game/interaction/Interactive.h"
#include "game/toolkit/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

// An Interactive that flips a lever between two poses: each click snaps it to the other one;
// with the hold-to style it follows the player's sideways drag instead.
class Lever : public Interactive {
public:
    TransformRef leverTransform;
    // Percent per pixel of drag (after the hold-to multiplier), per second.
    float movementSpeed = 1.0f;
    // Local Euler degrees of the two poses.
    glm::vec3 stateOneAngle{0.0f};
    glm::vec3 stateTwoAngle{0.0f};

    // 0 in pose one, 1 in pose two; anywhere between while dragged.
    float MovementPercent() const { return _movementPercent; }

    void InteractBehaviour(InteractionData data) override;
    void Start() override;
    void Update() override;

private:
    void ApplyPose();

    float _movementPercent = 0.0f;
};

} // namespace game

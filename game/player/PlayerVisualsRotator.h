#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/toolkit/TransformRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

class PlayerController;

// Turns the visible player model toward the direction of movement input at rotationSpeed
// degrees per second. A voted switch, on unless voted off: seats and view setups vote it off
// and give it a direction of their own. On or off, the model keeps turning toward the last
// target set; until a target is set it keeps its rotation.
class PlayerVisualsRotator : public AToggleableEnabled {
public:
    TransformRef visuals;
    engine::Ref<PlayerController> playerController;
    // Its yaw orients the input (the controller's yaw pivot).
    TransformRef yRotationFollow;
    float rotationSpeed = 540.0f;

    // The target becomes the rotation looking along `direction`, world up as up.
    void SetTargetDirection(const glm::vec3& direction);
    // Sets the target and turns there at once; refused while voted off unless told to ignore it.
    void InstantFaceDirection(const glm::vec3& direction, bool ignoreDisabledState);
    bool IsEnoughInputToRotate() const;

    glm::vec3 TargetDirection() const { return _targetDirection; }

    void Update() override;

private:
    glm::vec3 _targetDirection{0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasTargetRotation = false;
};

} // namespace game

#pragma once

#include "Dravik/DevTools/Following/TransformFollower.h"

namespace game {

// Euler angles = followed Euler angles + offset (degrees).
class RotationFollower : public TransformFollower {
protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

} // namespace game

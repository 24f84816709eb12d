#pragma once

#include "game/toolkit/TransformFollower.h"

namespace game {

// Euler angles = followed Euler angles + offset (degrees).
class RotationFollower : public TransformFollower {
protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

} // namespace game

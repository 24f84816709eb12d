#pragma once

#include "game/toolkit/TransformFollower.h"

namespace game {

// Only the yaw follows: Euler angles = (offset x, followed yaw + offset y, offset z).
class RotationYFollower : public TransformFollower {
protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

} // namespace game

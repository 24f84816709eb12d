#pragma once

#include "game/toolkit/TransformFollower.h"

namespace game {

// World position = followed world position + offset.
class PositionFollower : public TransformFollower {
protected:
    void SetAutoOffset() override;
    void FollowTarget() override;
};

} // namespace game

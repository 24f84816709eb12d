/*
 * Keeps a fixed world-space gap between two transforms; both must be set, as neither is checked
 * here.
 */
#include "game/toolkit/PositionFollower.h"

namespace game {

void PositionFollower::SetAutoOffset() {
    // Following at 5 and followed at 2 gives 3; when the followed one moves to 4, the follower
    // goes to 7.
    followOffset = followingTransform->position() - followedTransform->position();
}

void PositionFollower::FollowTarget() {
    followingTransform->SetPosition(followedTransform->position() + followOffset);
}

} // namespace game

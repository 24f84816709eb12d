/*
 * Capturing stores the difference that following adds back, so a follower at 90 over a target at
 * 30 keeps an offset of 60.
 */
#include "game/toolkit/RotationFollower.h"

namespace game {

void RotationFollower::SetAutoOffset() {
    followOffset = followingTransform->eulerAngles() - followedTransform->eulerAngles();
}

void RotationFollower::FollowTarget() {
    followingTransform->SetEulerAngles(followedTransform->eulerAngles() + followOffset);
}

} // namespace game

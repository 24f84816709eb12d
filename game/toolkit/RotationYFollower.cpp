/*
 * The yaw offset is captured as a difference and added back on each follow, so a follower at 90
 * over a target at 30 stays 60 ahead.
 */
#include "game/toolkit/RotationYFollower.h"

namespace game {

void RotationYFollower::SetAutoOffset() {
    followOffset = followingTransform->eulerAngles() - followedTransform->eulerAngles();
}

void RotationYFollower::FollowTarget() {
    glm::vec3 followed = followedTransform->eulerAngles();
    followingTransform->SetEulerAngles({followOffset.x, followed.y + followOffset.y, followOffset.z});
}

} // namespace game

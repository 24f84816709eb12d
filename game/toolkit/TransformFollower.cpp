/*
 * Guards the subclass's offset and follow steps against missing transforms.
 */
#include "game/toolkit/TransformFollower.h"

#include "engine/core/Log.h"

namespace game {

void TransformFollower::Start() {
    AToggleableEnabled::Start();
    if (!followedTransform || !followingTransform) {
        engine::Log::Warning("Object follower script has unassigned fields!", this);
        // Leaves followOffset as configured, since an automatic offset needs both transforms.
        return;
    }
    if (autoOffsetOnStart) SetAutoOffset();
}

void TransformFollower::Update() {
    // References are rechecked each frame because either object can be destroyed.
    if (IsEnabled() && followedTransform && followingTransform) FollowTarget();
}

} // namespace game

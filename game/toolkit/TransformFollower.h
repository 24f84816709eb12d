#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/toolkit/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

// Copies another transform's position or rotation, plus an offset, every frame while the
// switch is on: any client's off-vote freezes it. A follower whose followed transform goes
// away stops; one assigned later follows from the next frame with the existing offset.
class TransformFollower : public AToggleableEnabled {
public:
    TransformRef followingTransform;
    TransformRef followedTransform;
    // Take the offset from the placement at the first frame.
    bool autoOffsetOnStart = false;
    glm::vec3 followOffset{0.0f};

    void SetFollowedTransform(engine::Transform* target) { followedTransform = target; }

    void Start() override;
    void Update() override;

protected:
    virtual void SetAutoOffset() = 0;
    virtual void FollowTarget() = 0;
};

} // namespace game

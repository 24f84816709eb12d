#pragma once

#include "game/interaction/InteractiveDoor.h"

#include <string>

namespace engine {
class Animator;
}

namespace game {

// A door that plays an animator state for each change instead of swinging by code.
class AnimatedDoor : public InteractiveDoor {
public:
    engine::Ref<engine::Animator> animator;
    std::string openAnimationName;
    std::string closeAnimationName;
    float animationSpeed = 1.0f;

protected:
    void OnStateUpdated(bool affectConnectedDoors) override;
};

} // namespace game

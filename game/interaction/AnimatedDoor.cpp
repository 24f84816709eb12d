/*
 * Lets the base door update first, then starts the animator state that matches _isOpen; without an
 * animator only the base part happens.
 */
#include "game/interaction/AnimatedDoor.h"

#include "engine/animation/Animator.h"

namespace game {

void AnimatedDoor::OnStateUpdated(bool affectConnectedDoors) {
    InteractiveDoor::OnStateUpdated(affectConnectedDoors);
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->speed = animationSpeed;
    a->Play(_isOpen ? openAnimationName : closeAnimationName);
}

} // namespace game

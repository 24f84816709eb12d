/*
 * Counts frame time down to the next random pick; the first play waits a drawn interval too, and
 * the wait is redrawn even when there was no animator or state to play.
 */
#include "game/toolkit/RepeatingAnimationPlayer.h"

#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Time.h"

namespace game {

void RepeatingAnimationPlayer::Start() {
    _timeUntilNext = StaticFunctions::GetRandomValue(frequencyRange);
}

void RepeatingAnimationPlayer::Update() {
    _timeUntilNext -= engine::Time::deltaTime();
    if (_timeUntilNext > 0.0f) return;
    std::string state = StaticFunctions::GetRandomElement(animationsList);
    if (engine::Animator* a = animator.Get(); a && !state.empty()) a->Play(state);
    _timeUntilNext = StaticFunctions::GetRandomValue(frequencyRange);
}

} // namespace game

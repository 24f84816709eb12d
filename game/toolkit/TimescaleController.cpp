/*
 * Range-checks requested time scales before passing them to the engine's global one.
 */
#include "game/toolkit/TimescaleController.h"

#include "engine/core/Time.h"

namespace game {

void TimescaleController::SetTimeScale(float timeScale) {
    if (timeScale < kMinTimeScale || timeScale > kMaxTimeScale) return;
    engine::Time::SetTimeScale(timeScale);
}

// The sum is checked, not the delta: 9.5 plus 1 leaves 9.5 in force.
void TimescaleController::IncreaseTimeScale(float timeScaleDelta) {
    SetTimeScale(engine::Time::timeScale() + timeScaleDelta);
}

void TimescaleController::ResetTimeScale() {
    engine::Time::SetTimeScale(1.0f);
}

} // namespace game

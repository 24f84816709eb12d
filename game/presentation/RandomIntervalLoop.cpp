/*
 * Runs one loop at a time through a stored routine handle, playing before each wait.
 */
#include "game/presentation/RandomIntervalLoop.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

void RandomIntervalLoop::StartLoop() {
    StopLoop();
    _loopCoroutine = StartRoutine(Loop());
}

void RandomIntervalLoop::StopLoop() {
    if (_loopCoroutine.valid()) StopRoutine(_loopCoroutine);
    // Clearing the handle lets StopLoop be called again without stopping the same routine twice.
    _loopCoroutine = {};
}

engine::Routine RandomIntervalLoop::Loop() {
    for (;;) {
        PlayOnce();
        // The range is asked for anew each round, so a changed range takes effect at the next
        // wait.
        co_await engine::WaitForSeconds(StaticFunctions::GetRandomValue(DelayRange()));
    }
}

} // namespace game

/*
 * Starts, hands out and stops delayed actions, all through one shared waiting routine.
 */
#include "game/toolkit/NonStaticFunctions.h"

namespace game {

void NonStaticFunctions::Awake() {
    // A later instance replaces the earlier one here; the earlier one is not removed.
    instance_.Reset(this);
}

void NonStaticFunctions::DoAfterTime(float time, std::function<void()> doAction) {
    StartRoutine(WaitAndRun(time, std::move(doAction)));
}

engine::RoutineHandle NonStaticFunctions::DoAfterTimeWithCoroutine(float time,
                                                                   std::function<void()> doAction) {
    return StartRoutine(WaitAndRun(time, std::move(doAction)));
}

void NonStaticFunctions::DoStopCoroutine(engine::RoutineHandle targetCoroutine) {
    if (targetCoroutine.valid()) StopRoutine(targetCoroutine);
}

// Both parameters are taken by value so that the routine's frame owns them while it is suspended;
// references could outlive the caller's objects.
engine::Routine NonStaticFunctions::WaitAndRun(float time, std::function<void()> doAction) {
    co_await engine::WaitForSeconds(time);
    // Calling an empty std::function would throw, so an empty action just ends the routine.
    if (doAction) doAction();
}

} // namespace game

/*
 * Compares two positions on one axis each frame and notifies listeners when the limit is reached.
 */
#include "game/toolkit/PositionTrigger.h"

namespace game {

void PositionTrigger::Update() {
    if (_wasTriggered && !triggerMultipleTimes) return;
    int axis = axisToCount.x ? 0 : axisToCount.y ? 1 : axisToCount.z ? 2 : -1;
    // With no axis selected the trigger stays idle.
    if (axis < 0) return;
    engine::Transform* origin = originTransform.Get();
    engine::Transform* object = objectTransform.Get();
    if (!origin || !object) return;
    // Origin 2, object 7 and a difference of 5 give d = 5, which fires in either direction because
    // both comparisons include equality.
    float d = object->position()[axis] - origin->position()[axis];
    float e = triggerPositionDifference[axis];
    if (greaterThan ? d >= e : d <= e) Fire();
}

void PositionTrigger::Fire() {
    if (_wasTriggered && !triggerMultipleTimes) return;
    OnTriggered.Invoke();
    onTriggered.Invoke();
    _wasTriggered = true;
    if (disableOnTrigger) gameObject()->SetActive(false);
}

} // namespace game

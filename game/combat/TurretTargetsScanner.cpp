/*
 * Lists targets on trigger entry and drops them on trigger exit or when they report being
 * disabled. Each listed target carries one listener of this scanner, so the list entry and the
 * listener are added and removed together. Readers get a fresh vector, which later removals do not
 * alter.
 */
#include "game/combat/TurretTargetsScanner.h"

#include "game/combat/TurretTarget.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace game {

std::vector<TurretTarget*> TurretTargetsScanner::GetTargetsInView() const {
    std::vector<TurretTarget*> out;
    out.reserve(_targetsInView.size());
    for (const engine::Ref<TurretTarget>& t : _targetsInView)
        if (TurretTarget* target = t.Get()) out.push_back(target);
    return out;
}

void TurretTargetsScanner::OnTriggerEnter(engine::Collider* other) {
    TurretTarget* target = other ? other->gameObject()->GetComponent<TurretTarget>() : nullptr;
    // A switched-off target (a dead zombie's) is not taken in again.
    if (!target || !target->isActiveAndEnabled()) return;
    // Without this test a target entering twice would be listed and listened to twice.
    for (const engine::Ref<TurretTarget>& t : _targetsInView)
        if (t.Get() == target) return;
    _targetsInView.emplace_back(target);
    target->OnDisableEvent.AddListener(this, &TurretTargetsScanner::Remove);
}

void TurretTargetsScanner::OnTriggerExit(engine::Collider* other) {
    if (TurretTarget* target = other ? other->gameObject()->GetComponent<TurretTarget>() : nullptr) Remove(target);
}

void TurretTargetsScanner::OnDestroy() {
    // Targets may outlive the scanner, and their events must not call it afterwards.
    for (const engine::Ref<TurretTarget>& t : _targetsInView)
        if (TurretTarget* target = t.Get()) target->OnDisableEvent.RemoveListener(this, &TurretTargetsScanner::Remove);
    _targetsInView.clear();
}

void TurretTargetsScanner::Remove(TurretTarget* target) {
    auto it = std::find_if(_targetsInView.begin(), _targetsInView.end(),
                           [target](const engine::Ref<TurretTarget>& t) { return t.Get() == target; });
    // An exit can follow a disable that already dropped the target; nothing is left to undo then.
    if (it == _targetsInView.end()) return;
    _targetsInView.erase(it);
    // When the target's own event led here, the listener is removed while that event is still
    // being sent.
    target->OnDisableEvent.RemoveListener(this, &TurretTargetsScanner::Remove);
}

} // namespace game

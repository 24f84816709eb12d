/*
 * Returns early for a null collider or one without the marker component, and deactivates last, so
 * both lists are notified beforehand.
 */
#include "game/toolkit/SimpleTrigger.h"

#include "game/toolkit/TriggersTriggers.h"
#include "engine/physics/Collider.h"

namespace game {

void SimpleTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<TriggersTriggers>()) return;
    OnTriggered.Invoke();
    onTriggered.Invoke();
    if (disableOnTrigger) gameObject()->SetActive(false);
}

} // namespace game

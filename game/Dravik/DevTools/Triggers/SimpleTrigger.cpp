/*
 * Fires both of its events when a collider whose object carries TriggersTriggers enters.
 */
#include "Dravik/DevTools/Triggers/SimpleTrigger.h"

#include "Dravik/DevTools/Triggers/TriggersTriggers.h"
#include "engine/physics/Collider.h"

namespace game {

void SimpleTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<TriggersTriggers>()) return;
    OnTriggered.Invoke();
    onTriggered.Invoke();
    // Comes last, so listeners run while the object is still active.
    if (disableOnTrigger) gameObject()->SetActive(false);
}

} // namespace game

/*
 * Lights what enters the volume, trying the collider's own object before its rigidbody's, so an
 * ignitable whose colliders sit on child objects is still found.
 */
#include "game/combat/IgnitingTrigger.h"

#include "game/combat/IIgnitable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void IgnitingTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* ignitable = other->gameObject()->GetComponent<IIgnitable>();
    if (!ignitable)
        if (engine::Rigidbody* body = other->attachedRigidbody()) ignitable = body->gameObject()->GetComponent<IIgnitable>();
    if (ignitable) ignitable->Ignite();
}

} // namespace game

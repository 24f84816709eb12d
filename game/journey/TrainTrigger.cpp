/*
 * Hands the train's rigid body to the controller of a player who enters the volume and takes it
 * back on exit. A collider without the Player tag, or without a controller on its own object,
 * changes nothing.
 */
#include "game/journey/TrainTrigger.h"

#include "game/player/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
PlayerController* PlayerOf(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return nullptr;
    return other->gameObject()->GetComponent<PlayerController>();
}
} // namespace

void TrainTrigger::OnTriggerEnter(engine::Collider* other) {
    if (PlayerController* controller = PlayerOf(other)) controller->externalRigidbody = trainRb;
}

void TrainTrigger::OnTriggerExit(engine::Collider* other) {
    // The reset does not compare bodies: it also drops one set from elsewhere while the player was
    // inside.
    if (PlayerController* controller = PlayerOf(other)) controller->externalRigidbody.Reset();
}

} // namespace game

/*
 * Seats a player on trigger contact: the player is attached to the seat, its controller and model
 * rotator are set up, and then the locomotive is given control and the sit event is raised. From
 * then on LateUpdate holds the player at the seat point until ClearPlayer drops the reference.
 */
#include "game/journey/Seat.h"

#include "game/toolkit/StaticFunctions.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerVisualsRotator.h"
#include "game/journey/Locomotive.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void Seat::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    ::game::Player* candidate = other->gameObject()->GetComponent<::game::Player>();
    ::game::Locomotive* train = locomotive.Get();
    // The locomotive's flag keeps a player who has just left from being seated again at once.
    if (!candidate || !train || !train->canSeatAgaian) return;

    // A player already seated does not block a new seating.
    player.Reset(candidate);
    candidate->SetPoint(playerPoint.Get());
    candidate->SetParent(transform());

    if (::game::PlayerController* controller = candidate->PlayerController.Get()) {
        controller->externalRigidbody = train->rb;
        controller->SetKinematic(true);
        train->SetPlayer(candidate);
        controller->canMove = false;
    } else {
        train->SetPlayer(candidate);
    }

    if (PlayerVisualsRotator* rotator = PlayerData::PlayerVisualsRotator()) {
        rotator->SetEnabled(false, this);
        if (engine::Transform* point = playerPoint.Get())
            rotator->SetTargetDirection(StaticFunctions::YZero(point->forward()));
    }

    // Comes after SetPlayer, so the locomotive already has its driver when control starts, and
    // before the event, so sit listeners run with control handed over.
    train->SetControl(true);
    OnSitInSeatEvent.Invoke();
}

// Ends the hold in LateUpdate and nothing more: the parent, kinematic state and rotator vote stay
// as they are.
void Seat::ClearPlayer() {
    player.Reset();
}

void Seat::LateUpdate() {
    ::game::Player* seated = player.Get();
    engine::Transform* point = playerPoint.Get();
    if (seated && point) seated->transform()->SetPosition(point->position());
}

} // namespace game

/*
 * Optionally targets the player's collider, set before the base Start runs so that it already sees
 * it.
 */
#include "Dravik/DevTools/Triggers/PlayerCompositeTrigger.h"

#include "Player/PlayerData.h"

namespace game {

void PlayerCompositeTrigger::Start() {
    if (setFromPlayerInstance) SetTarget(PlayerData::PlayerCollider());
    CompositeTrigger<PlayerCollider>::Start();
}

} // namespace game

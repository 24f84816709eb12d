/*
 * Sets the player as target before the base class starts, so the base Start already sees it.
 */
#include "game/toolkit/PlayerCompositeTrigger.h"

#include "game/player/PlayerData.h"

namespace game {

void PlayerCompositeTrigger::Start() {
    if (setFromPlayerInstance) SetTarget(PlayerData::PlayerCollider());
    CompositeTrigger<PlayerCollider>::Start();
}

} // namespace game

/*
 * Binds the generic in-area container to the player's collider type.
 */
#pragma once

#include "Dravik/DevTools/Triggers/BaseInAreaContainer.h"
#include "Player/PlayerCollider.h"

namespace game {

class PlayerInAreaContainer : public BaseInAreaContainer<PlayerCollider> {};

} // namespace game

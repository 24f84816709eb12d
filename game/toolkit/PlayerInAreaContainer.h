/*
 * Fixes the area container's tracked type to the player's collider.
 */
#pragma once

#include "game/toolkit/BaseInAreaContainer.h"
#include "game/player/PlayerCollider.h"

namespace game {

class PlayerInAreaContainer : public BaseInAreaContainer<PlayerCollider> {};

} // namespace game

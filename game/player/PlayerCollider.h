#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the player's collider; area triggers look for it on the entering collider's object.
class PlayerCollider : public engine::Behaviour {};

} // namespace game

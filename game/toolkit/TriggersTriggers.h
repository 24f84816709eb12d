#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks colliders that may set off a SimpleTrigger.
class TriggersTriggers : public engine::Behaviour {};

} // namespace game

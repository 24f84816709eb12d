#pragma once

#include "game/world/ToolPickupObject.h"

namespace game {

// The revolver lying in the world: taken, it adds the revolver to the tool bar.
class RevolverObject : public ToolPickupObject {};

} // namespace game

#pragma once

#include "game/toolkit/ScriptableType.h"

namespace game {

// A tag for a kind of item ("a healing item", "a tool"). Item kinds list the tags they carry;
// an Interactive that needs an item lists the tags it accepts. Compared by asset identity.
class InteractionItemType : public ScriptableType {};

} // namespace game

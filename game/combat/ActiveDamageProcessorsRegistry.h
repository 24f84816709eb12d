#pragma once

#include "game/combat/IDamageProcessor.h"
#include "game/toolkit/StaticObjectsRegistry.h"

namespace game {

// The run-long list of damage processors, in registration order. A named class over the one
// static list of StaticObjectsRegistry<IDamageProcessor>; it adds nothing but the name.
class ActiveDamageProcessorsRegistry : public StaticObjectsRegistry<IDamageProcessor> {};

} // namespace game

#pragma once

#include "game/world/SimpleSpawner.h"

namespace game {

// A SimpleSpawner under its own name, for props and loot that are not houses.
class ObjectSpawner : public SimpleSpawner {};

} // namespace game

#pragma once

#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/world/SpawnArea.h"

namespace game {

// The enabled global avoid areas: the same static list as StaticObjectsRegistry<SpawnArea>.
class GlobalDecorationsSpawnAvoidAreasRegistry : public StaticObjectsRegistry<SpawnArea> {};

} // namespace game

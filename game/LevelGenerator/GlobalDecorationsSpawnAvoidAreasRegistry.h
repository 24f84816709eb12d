#pragma once

#include "Dravik/DevTools/Configuration/StaticObjectsRegistry.h"
#include "LevelGenerator/SpawnArea.h"

namespace game {

// The enabled global avoid areas: the same static list as StaticObjectsRegistry<SpawnArea>.
class GlobalDecorationsSpawnAvoidAreasRegistry : public StaticObjectsRegistry<SpawnArea> {};

} // namespace game

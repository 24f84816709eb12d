#pragma once

#include "game/toolkit/LevelValueConfig.h"

namespace game {

// A value that grows with a level: linearly, or by a curve over the level.
class FloatValueConfig : public LevelValueConfig<float> {};

} // namespace game

#pragma once

#include "game/toolkit/LevelValueConfig.h"

namespace game {

// A whole-number value that grows with a level; the curve's value is truncated toward zero
// before it is added.
class IntValueConfig : public LevelValueConfig<int> {};

} // namespace game

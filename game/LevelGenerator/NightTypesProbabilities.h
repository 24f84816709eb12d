#pragma once

#include "LevelGenerator/BaseProbabilities.h"
#include "TimeManager.h"

namespace game {

// The clock's draw of the coming night's type.
class NightTypesProbabilities : public BaseProbabilities<NightType> {};

} // namespace game

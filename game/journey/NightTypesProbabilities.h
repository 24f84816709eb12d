#pragma once

#include "game/world/BaseProbabilities.h"
#include "game/journey/TimeManager.h"

namespace game {

// The clock's draw of the coming night's type.
class NightTypesProbabilities : public BaseProbabilities<NightType> {};

} // namespace game

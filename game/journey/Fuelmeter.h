#pragma once

#include "game/journey/NeedleGauge.h"

namespace game {

// The cabin gauge showing the tank's share of fuel.
class Fuelmeter : public NeedleGauge {};

} // namespace game

#pragma once

#include "game/journey/NeedleGauge.h"

namespace game {

// The cabin gauge showing the locomotive's speed on its speedometer range.
class Speedometer : public NeedleGauge {};

} // namespace game

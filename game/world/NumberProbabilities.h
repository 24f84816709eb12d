#pragma once

#include "game/world/BaseProbabilities.h"

#include <cstdint>

namespace game {

// How many targets a precise spawner tries to place.
class NumberProbabilities : public BaseProbabilities<std::int32_t> {};

} // namespace game

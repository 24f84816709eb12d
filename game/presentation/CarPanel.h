#pragma once

#include "game/presentation/Panel.h"

namespace game {

// A panel with no behaviour of its own.
class CarPanel : public Panel {};

} // namespace game

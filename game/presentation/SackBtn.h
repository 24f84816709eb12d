#pragma once

#include "game/presentation/ToolBtn.h"

namespace game {

// The sack's tool-bar button; adds nothing to ToolBtn (its count also starts at 1).
class SackBtn : public ToolBtn {};

} // namespace game

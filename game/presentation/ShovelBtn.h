#pragma once

#include "game/presentation/ToolBtn.h"

namespace game {

// The shovel's tool-bar button; adds nothing to ToolBtn (its count also starts at 1).
class ShovelBtn : public ToolBtn {};

} // namespace game

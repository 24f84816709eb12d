#pragma once

#include "game/toolkit/SlotsProvider.h"
#include "game/items/inventory/SlotView.h"

namespace game {

// The slot list of a grid, holding its slot widgets in order.
class SlotViewsProvider : public SlotsProvider<SlotView> {};

} // namespace game

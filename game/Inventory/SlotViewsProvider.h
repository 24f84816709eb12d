#pragma once

#include "Dravik/DevTools/Pools/SlotsProvider.h"
#include "Inventory/SlotView.h"

namespace game {

// The slot list of a grid, holding its slot widgets in order.
class SlotViewsProvider : public SlotsProvider<SlotView> {};

} // namespace game

#pragma once

#include "game/items/ItemConfig.h"
#include "game/world/BaseProbabilities.h"

namespace game {

// Item kinds, by identity of the kind asset.
class ItemsProbabilities : public BaseProbabilities<ItemConfig*> {};

} // namespace game

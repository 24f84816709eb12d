#pragma once

#include "Items/ItemConfig.h"
#include "LevelGenerator/BaseProbabilities.h"

namespace game {

// Item kinds, by identity of the kind asset.
class ItemsProbabilities : public BaseProbabilities<ItemConfig*> {};

} // namespace game

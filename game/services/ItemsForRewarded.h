#pragma once

#include "game/items/ItemAmount.h"
#include "game/services/AdsObject_Rewarded.h"

#include <vector>

namespace game {

// Puts its items into the player's inventory once its advertisement counted; what does not fit
// is dropped at the player.
class ItemsForRewarded : public AdsObject_Rewarded {
public:
    std::vector<ItemAmount> rewardItems;

protected:
    void ShowCountedBehaviour() override;
};

} // namespace game

/*
 * Hands the whole reward list to the player's inventory in one call; with no inventory the reward
 * is only logged, not kept for later.
 */
#include "game/services/ItemsForRewarded.h"

#include "game/items/inventory/InventoryPresenter.h"
#include "game/player/PlayerData.h"
#include "engine/core/Log.h"

namespace game {

void ItemsForRewarded::ShowCountedBehaviour() {
    if (InventoryPresenter* inventory = PlayerData::InventoryPresenter())
        inventory->AddItems(rewardItems);
    else
        engine::Log::Warning("Item reward with no player inventory in the scene", this);
}

} // namespace game

/*
 * Adds the full bag's kind to the base item fields and hands that pointer to every instance it
 * makes.
 */
#include "game/items/TrashBagConfig.h"

#include "game/items/TrashBagInstance.h"

namespace game {

std::shared_ptr<ItemInstance> TrashBagConfig::CreateInstance() {
    return std::make_shared<TrashBagInstance>(this, FullTrashBagConfig);
}

void TrashBagConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("FullTrashBagConfig", FullTrashBagConfig);
}

} // namespace game

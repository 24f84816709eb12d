#pragma once

#include "game/items/ItemInstance.h"

namespace game {

// An empty trash bag, holding the kind of the full bag it becomes; nothing reads it yet.
class TrashBagInstance : public ItemInstance {
public:
    TrashBagInstance(ItemConfig* config, ItemConfig* fullTrashBagConfig)
        : ItemInstance(config), _fullTrashBagConfig(fullTrashBagConfig) {}

    ItemConfig* GetFullBagItemConfig() const { return _fullTrashBagConfig; }

private:
    ItemConfig* _fullTrashBagConfig;
};

} // namespace game

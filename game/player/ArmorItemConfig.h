#pragma once

#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"

namespace game {

class ArmorType;

// An armour item: a plain item instance of an armour kind.
class ArmorItemInstance : public ItemInstance {
public:
    using ItemInstance::ItemInstance;
};

// An armour kind: which slot it goes into and the whole-number armour value it gives (the sum
// of the worn values, read as a percentage, lowers incoming damage).
class ArmorItemConfig : public ItemConfig {
public:
    ::game::ArmorType* ArmorType = nullptr;
    int ArmorPercent = 0;

    std::shared_ptr<ItemInstance> CreateInstance() override;

    void Fields(engine::AssetFields& f) override;
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

#include "game/player/ArmorItemConfig.h"

#include "game/player/ArmorType.h"

namespace game {

std::shared_ptr<ItemInstance> ArmorItemConfig::CreateInstance() {
    return std::make_shared<ArmorItemInstance>(this);
}

void ArmorItemConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("ArmorType", ArmorType);
    f.Field("ArmorPercent", ArmorPercent);
}

void ArmorItemConfig::Validate(engine::AssetFields& f) {
    ItemConfig::Validate(f);
    // Without a type no slot would ever take the kind.
    if (!ArmorType) f.Error("ArmorType", "must name an armour type");
}

} // namespace game

#include "game/items/ItemConfig.h"

#include "engine/platform/Guid.h"

#include "game/interaction/InteractionItemType.h"
#include "game/items/ItemInstance.h"

#include <cstdint>
#include <random>

namespace game {

ItemConfig::ItemConfig() : ID(NewGuidText()) {}

std::shared_ptr<ItemInstance> ItemConfig::CreateInstance() {
    return std::make_shared<ItemInstance>(this);
}

void ItemConfig::RegenerateGuid() {
    ID = NewGuidText();
}

void ItemConfig::Fields(engine::AssetFields& f) {
    f.Field("ID", ID);
    f.Field("PublicName", PublicName);
    f.Field("InventoryIcon", InventoryIcon);
    f.Field("StackSize", StackSize);
    f.Field("HandViewPrefab", HandViewPrefab);
    f.Field("WorldItemPrefab", WorldItemPrefab);
    f.Field("InteractionItemTypes", InteractionItemTypes);
    f.Field("Extensions", Extensions);
    f.Field("PriceConfig", PriceConfig);
    f.Field("ForbidBeingDropped", ForbidBeingDropped);
}

void ItemConfig::Validate(engine::AssetFields& f) {
    // Without a stored ID the kind would get a new one every run and stored items would not
    // find it again.
    if (f.reading() && !f.Has("ID")) f.Error("ID", "missing: every kind needs a fixed ID");
    if (ID.empty()) f.Error("ID", "must not be empty");
    if (StackSize < 1) f.Error("StackSize", "must be at least 1");
    // A stack shares one instance between all its units, so stateful units cannot stack.
    if (HasInstanceState() && StackSize != 1)
        f.Error("StackSize", "must be 1 for a kind whose items carry their own state");
    for (std::size_t i = 0; i < InteractionItemTypes.size(); ++i)
        if (!InteractionItemTypes[i])
            f.Error("InteractionItemTypes[" + std::to_string(i) + "]", "must not be null");
    for (std::size_t i = 0; i < Extensions.size(); ++i)
        if (!Extensions[i]) f.Error("Extensions[" + std::to_string(i) + "]", "must not be null");
}

std::string ItemConfig::NewGuidText() { return engine::NewGuid(); }

bool ItemConfig::IsGuidText(std::string_view text) { return engine::IsGuidText(text); }

} // namespace game

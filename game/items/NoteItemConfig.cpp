/*
 * Adds the starting text to the base item fields and makes note instances that copy it at
 * construction.
 */
#include "game/items/NoteItemConfig.h"

#include "game/items/NoteItemInstance.h"

namespace game {

std::shared_ptr<ItemInstance> NoteItemConfig::CreateInstance() {
    return std::make_shared<NoteItemInstance>(this);
}

void NoteItemConfig::Fields(engine::AssetFields& f) {
    ItemConfig::Fields(f);
    f.Field("NoteContent", NoteContent);
}

} // namespace game

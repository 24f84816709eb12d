/*
 * Writes a bag's fill as text, for example "2/4" when two of four inner slots hold something; with
 * no bag or no text component it returns without touching anything.
 */
#include "game/items/ItemsContainerItem3dView.h"

#include "game/items/ItemsContainerItemConfig.h"
#include "game/items/ItemsContainerItemInstance.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace game {

void ItemsContainerItem3dView::OnViewUpdated(ItemsVolume* items) {
    auto* bag = items ? dynamic_cast<ItemsContainerItemInstance*>(items->ItemInstance().get()) : nullptr;
    engine::Text* text = fillText.Get();
    if (!bag || !text) return;
    const auto* kind = static_cast<const ItemsContainerItemConfig*>(bag->Config());
    text->SetText(engine::Format("{0}/{1}", bag->ItemsInside(), kind ? kind->ItemsCapacity : 0));
}

} // namespace game

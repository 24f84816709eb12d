/*
 * Switches a row of models on or off to match a stack's count; a null stack counts as 0 and hides
 * them all.
 */
#include "game/items/CrateItem3dView.h"

#include "engine/core/GameObject.h"

namespace game {

void CrateItem3dView::OnViewUpdated(ItemsVolume* items) {
    const int count = items ? items->Count() : 0;
    for (std::size_t i = 0; i < singleItemView.size(); ++i)
        if (engine::GameObject* go = singleItemView[i].Get()) go->SetActive(static_cast<int>(i) < count);
}

} // namespace game

#pragma once

#include "game/items/Item3DView.h"

#include <vector>

namespace game {

// A hand view of countable units (ammunition): one model per carried unit, object i shown
// exactly while i is below the held count.
class CrateItem3dView : public Item3DView {
public:
    std::vector<engine::Ref<engine::GameObject>> singleItemView;

    void OnViewUpdated(ItemsVolume* items) override;
};

} // namespace game

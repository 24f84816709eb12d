#pragma once

#include "game/items/Item3DView.h"

namespace engine {
class Text;
}

namespace game {

// A bag's hand view: its fill text reads "{0}/{1}", the filled inner slots and the kind's
// capacity. The only place a bag's fill is seen. Any other item leaves the text alone.
class ItemsContainerItem3dView : public Item3DView {
public:
    engine::Ref<engine::Text> fillText;

    void OnViewUpdated(ItemsVolume* items) override;
};

} // namespace game

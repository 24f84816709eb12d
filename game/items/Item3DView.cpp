#include "game/items/Item3DView.h"

namespace game {

void Item3DView::UpdateView(ItemsVolume* items) {
    OnViewUpdated(items);
    OnViewUpdatedEvent.Invoke(items);
}

} // namespace game

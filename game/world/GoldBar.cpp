/*
 * Selling releases the bar before destroying it, so no hold outlives it.
 */
#include "game/world/GoldBar.h"

#include "engine/core/GameObject.h"

namespace game {

void GoldBar::Sell() {
    Release();
    engine::Object::Destroy(gameObject());
}

} // namespace game

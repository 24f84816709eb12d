/*
 * Burning and selling both call Release first, then destroy the whole object, not just this
 * component.
 */
#include "game/world/BurnableLoot.h"

#include "engine/core/GameObject.h"

namespace game {

void BurnableLoot::Burn() {
    Release();
    engine::Object::Destroy(gameObject());
}

void BurnableLoot::Sell() {
    Release();
    engine::Object::Destroy(gameObject());
}

} // namespace game

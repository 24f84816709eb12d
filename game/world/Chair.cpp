/*
 * Overrides both base methods with the same order: Release first, then destruction.
 */
#include "game/world/Chair.h"

#include "engine/core/GameObject.h"

namespace game {

void Chair::Burn() {
    Release();
    engine::Object::Destroy(gameObject());
}

void Chair::Sell() {
    Release();
    engine::Object::Destroy(gameObject());
}

} // namespace game

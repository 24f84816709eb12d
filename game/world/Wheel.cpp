/*
 * Burning and selling end the same way: the wheel is released, then its object is destroyed.
 */
#include "game/world/Wheel.h"

#include "engine/core/GameObject.h"

namespace game {

void Wheel::Burn() {
    Release();
    engine::Object::Destroy(gameObject());
}

void Wheel::Sell() {
    Release();
    engine::Object::Destroy(gameObject());
}

} // namespace game

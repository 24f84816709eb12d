/*
 * Selling destroys a single object, preferring the custom target over the valuable's own.
 */
#include "game/world/Valuable.h"

#include "engine/core/GameObject.h"

namespace game {

void Valuable::Sell() {
    engine::GameObject* target = customDestroyTarget.Get();
    engine::Object::Destroy(target ? target : gameObject());
}

} // namespace game

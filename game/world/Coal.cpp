/*
 * Burning calls Release before the object is destroyed, not after.
 */
#include "game/world/Coal.h"

#include "engine/core/GameObject.h"

namespace game {

void Coal::Burn() {
    Release();
    engine::Object::Destroy(gameObject());
}

} // namespace game

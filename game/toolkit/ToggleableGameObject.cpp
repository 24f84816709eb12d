/*
 * Sets the object's active state to the opposite of activeSelf.
 */
#include "game/toolkit/ToggleableGameObject.h"

namespace game {

void ToggleableGameObject::Toggle() {
    gameObject()->SetActive(!gameObject()->activeSelf());
}

} // namespace game

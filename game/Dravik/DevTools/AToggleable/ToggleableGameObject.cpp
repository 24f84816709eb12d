/*
 * Flips the object between active and inactive, judged by its own activeSelf flag.
 */
#include "Dravik/DevTools/AToggleable/ToggleableGameObject.h"

namespace game {

void ToggleableGameObject::Toggle() {
    gameObject()->SetActive(!gameObject()->activeSelf());
}

} // namespace game

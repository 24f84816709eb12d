#include "game/combat/Tool.h"

#include "engine/core/GameObject.h"

namespace game {

void Tool::Show() {
    gameObject()->SetActive(true);
}

void Tool::Hide() {
    gameObject()->SetActive(false);
}

} // namespace game

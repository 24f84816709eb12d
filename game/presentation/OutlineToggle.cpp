/*
 * Passes the requested state straight to the referenced outline, keeping no state itself.
 */
#include "game/presentation/OutlineToggle.h"

namespace game {

void OutlineToggle::SetOutlineActive(bool active) {
    if (engine::Outline* target = outline.Get()) target->SetEnabled(active);
}

} // namespace game

/*
 * Places the target once, adding the offset as it stands, without applying this object's rotation.
 */
#include "game/toolkit/ChangePositionOnStart.h"

namespace game {

void ChangePositionOnStart::Start() {
    if (!useOutsideEditor) return;
    if (engine::Transform* target = transformToMove.Get())
        target->SetPosition(transform()->position() + offsetPosition);
}

} // namespace game

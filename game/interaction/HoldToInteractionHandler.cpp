/*
 * Turns every held frame into one Execute call that carries that frame's pointer movement.
 */
#include "game/interaction/HoldToInteractionHandler.h"

#include "game/interaction/Interactive.h"
#include "game/interaction/MouseData.h"

namespace game {

void HoldToInteractionHandler::ContinueHandling(Interactive* target,
                                                const std::shared_ptr<ItemInstance>& item) {
    if (!target) return;
    // Stays zero when there is no MouseData; the interaction still runs, just without movement.
    glm::vec2 delta(0.0f);
    if (MouseData* mouse = MouseData::Instance()) delta = mouse->GetMousePositionDelta();
    float k = target->GetHoldToInteractSettings().mouseDeltaMultiplier;
    Execute(target, item, glm::vec3(delta.x * k, delta.y * k, 0.0f));
}

} // namespace game

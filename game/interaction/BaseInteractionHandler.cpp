/*
 * Supplies empty handling steps, so a handler overrides just those it needs, and one shared way to
 * run a target's interaction.
 */
#include "game/interaction/BaseInteractionHandler.h"

#include "game/interaction/Interactive.h"

#include <cmath>

namespace game {

void BaseInteractionHandler::StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) {
    (void)target;
    (void)item;
}

void BaseInteractionHandler::ContinueHandling(Interactive* target,
                                              const std::shared_ptr<ItemInstance>& item) {
    (void)target;
    (void)item;
}

void BaseInteractionHandler::StopHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) {
    (void)target;
    (void)item;
}

bool BaseInteractionHandler::Execute(Interactive* target, const std::shared_ptr<ItemInstance>& item,
                                     glm::vec3 movement) {
    if (!target || !target->IsEnabled()) return false;
    target->ExecuteInteraction(InteractionData(item, movement));
    return true;
}

void BaseInteractionHandlerWithProgress::OnProgressUpdated() {
    float progress = GetCurrentProgress();
    // Steps of 0.000004 stay silent twice and are raised on the third, at 0.000012. Falls count as
    // well as rises.
    if (std::fabs(progress - _lastProgress) > kProgressThreshold) {
        OnProgressChanged.Invoke(progress);
        // Stored after the event, so a listener that asks for the last reported progress still
        // gets the previous one.
        _lastProgress = progress;
    }
}

} // namespace game

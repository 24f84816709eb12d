/*
 * Runs the interaction straight from StartHandling with a zero vector, keeping nothing between
 * presses.
 */
#include "game/interaction/SingleClickInteractionHandler.h"

namespace game {

void SingleClickInteractionHandler::StartHandling(Interactive* target,
                                                  const std::shared_ptr<ItemInstance>& item) {
    Execute(target, item, glm::vec3(0.0f));
}

} // namespace game

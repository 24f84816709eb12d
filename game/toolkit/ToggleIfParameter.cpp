/*
 * Turns the subclass's condition into opposite active states for two object lists.
 */
#include "game/toolkit/ToggleIfParameter.h"

#include "game/toolkit/StaticFunctions.h"
#include "engine/core/Application.h"

namespace game {

void ToggleIfParameter::UpdateState() {
    if (disableInEditor && engine::Application::isEditor()) return;
    // Inequality flips the condition when reverseToggles is set: true with reversal gives false.
    bool on = ParameterIsTrue() != reverseToggles;
    StaticFunctions::SetActive(toggleOn, on);
    StaticFunctions::SetActive(toggleOff, !on);
}

} // namespace game

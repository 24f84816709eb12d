/*
 * Takes the multiplier from a container, read once per call; a null container keeps the current
 * value.
 */
#include "Dravik/DevTools/ValueProcessors/FloatValueMultiplier.h"

#include "Dravik/DevTools/Configuration/FloatContainer.h"

namespace game {

void FloatValueMultiplier::SetMultiplier(const FloatContainer* multiplierValueContainer) {
    if (multiplierValueContainer) multiplier = multiplierValueContainer->GetValue();
}

} // namespace game

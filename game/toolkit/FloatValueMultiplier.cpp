/*
 * Reads the container once into the multiplier; a null container leaves the previous multiplier in
 * place.
 */
#include "game/toolkit/FloatValueMultiplier.h"

#include "game/toolkit/FloatContainer.h"

namespace game {

void FloatValueMultiplier::SetMultiplier(const FloatContainer* multiplierValueContainer) {
    if (multiplierValueContainer) multiplier = multiplierValueContainer->GetValue();
}

} // namespace game

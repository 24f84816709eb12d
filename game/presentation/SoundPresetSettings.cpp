/*
 * Adds a random offset to the base pitch: 1 with bounds [-0.1, 0.1] gives 0.9 to 1.1.
 */
#include "game/presentation/SoundPresetSettings.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

float SoundPresetSettings::GetPitch() const {
    if (!randomizePitch) return pitch;
    return pitch + StaticFunctions::GetRandomValue(randomizePitchBounds);
}

} // namespace game

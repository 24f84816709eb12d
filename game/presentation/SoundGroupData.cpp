/*
 * Hands the whole clip list to the shared random pick at each call.
 */
#include "game/presentation/SoundGroupData.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

engine::AudioClip* SoundGroupData::GetRandomClip() const {
    return StaticFunctions::GetRandomElement(sounds);
}

} // namespace game

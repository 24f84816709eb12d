/*
 * Looks the sound player up anew at each round and plays the preset without a parent, so a started
 * sound does not follow a moving repeater.
 */
#include "game/presentation/SoundRepeater.h"

#include "game/presentation/SoundsPlayer.h"

namespace game {

void SoundRepeater::Start() {
    if (playOnStart) StartLoop();
}

void SoundRepeater::PlayOnce() {
    if (SoundsPlayer* player = SoundsPlayer::Instance())
        player->PlaySound(soundPreset, transform()->position(), nullptr, 0.0f);
}

} // namespace game

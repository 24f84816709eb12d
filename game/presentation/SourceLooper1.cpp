/*
 * Draws a clip from the preset at each round, which may move its no-repeat memory on, and plays it
 * at soundPosition or, without one, at the looper itself.
 */
#include "game/presentation/SourceLooper1.h"

#include "game/presentation/SoundPresetRandom.h"
#include "game/presentation/SoundsPlayer.h"

namespace game {

void SourceLooper1::PlayOnce() {
    SoundsPlayer* player = SoundsPlayer::Instance();
    if (!player || !soundPreset) return;
    engine::Transform* at = soundPosition.Get();
    player->PlaySound(soundPreset->GetClip(), at ? at->position() : transform()->position());
}

} // namespace game

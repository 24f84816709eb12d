/*
 * Passes the preset itself to the current sound player, which reads its settings and clip; without
 * a player it only logs.
 */
#include "game/presentation/SoundPresetBase.h"

#include "engine/core/Log.h"
#include "game/presentation/SoundsPlayer.h"

namespace game {

void SoundPresetBase::TryPlay() {
    SoundsPlayer* player = SoundsPlayer::Instance();
    if (!player) {
        engine::Log::Warning("Playing attempt failed! SoundsPlayer instance doesnt exist!", this);
        return;
    }
    player->PlaySound(this);
}

} // namespace game

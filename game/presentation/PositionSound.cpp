/*
 * Hands itself to the sound player and offers getters for where to play, which fall back to its
 * own transform.
 */
#include "game/presentation/PositionSound.h"

#include "game/presentation/SoundsPlayer.h"

namespace game {

void PositionSound::TryPlay() {
    if (SoundsPlayer* player = SoundsPlayer::Instance()) player->PlaySound(this);
}

glm::vec3 PositionSound::GetPlayPosition() const {
    if (engine::Transform* t = soundPositionTransform.Get()) return t->position();
    return transform()->position();
}

engine::Transform* PositionSound::GetPlayPositionTransform() const {
    // The flag is tested first, so an assigned transform still gives null when the sound is not
    // connected.
    if (!connectSoundToTransform) return nullptr;
    if (engine::Transform* t = soundPositionTransform.Get()) return t;
    return transform();
}

} // namespace game

/*
 * Subscribes to the door and answers each state change with the preset, played at this component's
 * own position; without a preset nothing plays.
 */
#include "game/interaction/InteractiveDoorSound.h"

#include "game/presentation/SoundsPlayer.h"

namespace game {

namespace {
void PlayAt(SoundPresetBase* preset, engine::Component& where) {
    if (preset) SoundsPlayer::TryPlaySound(preset, where.transform()->position(), nullptr, 0.0f);
}
} // namespace

void InteractiveDoorSound::Awake() {
    if (InteractiveDoor* d = door.Get()) d->OnSetOpened.AddListener(this, &InteractiveDoorSound::StartSound);
}

void InteractiveDoorSound::StartSound(bool) {
    PlayAt(sound, *this);
}

} // namespace game

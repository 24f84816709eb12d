/*
 * Ties two events of a door to sounds played at this component's own position; without a door
 * nothing is subscribed.
 */
#include "game/interaction/DefaultDoorSound.h"

#include "game/presentation/SoundsPlayer.h"

namespace game {

namespace {
void PlayAt(SoundPresetBase* preset, engine::Component& where) {
    if (preset) SoundsPlayer::TryPlaySound(preset, where.transform()->position(), nullptr, 0.0f);
}
} // namespace

void DefaultDoorSound::Awake() {
    DefaultDoor* d = door.Get();
    if (!d) return;
    d->OnSetOpened.AddListener(this, &DefaultDoorSound::OnStateChanged);
    d->OnRotationFinished.AddListener(this, &DefaultDoorSound::OnRotationFinished);
}

void DefaultDoorSound::OnStateChanged(bool) {
    PlayAt(openSoundEmitter, *this);
}

void DefaultDoorSound::OnRotationFinished() {
    // Opening swings finish with the same event, so the door's state decides whether the closing
    // sound is due.
    if (DefaultDoor* d = door.Get(); d && !d->IsOpen()) PlayAt(closeSoundEmitter, *this);
}

} // namespace game

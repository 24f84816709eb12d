/*
 * Caches the object's own audio source on waking, so a play request before that does nothing.
 */
#include "game/presentation/AudioPlayer.h"

namespace game {

void AudioPlayer::Awake() {
    audioSource.Reset(GetComponent<engine::AudioSource>());
}

void AudioPlayer::Play(engine::AudioClip* clip) {
    engine::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

} // namespace game

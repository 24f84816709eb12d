/*
 * Starts a clip on the object's own audio source and schedules the object's destruction one clip
 * length later, or at once when either is missing.
 */
#include "game/presentation/SoundFX.h"

#include "engine/core/GameObject.h"

namespace game {

void SoundFX::Play(engine::AudioClip* clip) {
    audioSource.Reset(GetComponent<engine::AudioSource>());
    engine::AudioSource* source = audioSource.Get();
    if (!source || !clip) {
        engine::Object::Destroy(gameObject());
        return;
    }
    source->clip = clip;
    source->Play();
    engine::Object::Destroy(gameObject(), clip->length());
}

} // namespace game

/*
 * Looks up the source at the first frame; a clip requested before then is dropped, not queued.
 */
#include "game/presentation/BGMusic.h"

namespace game {

void BGMusic::Start() {
    _source.Reset(GetComponent<engine::AudioSource>());
}

void BGMusic::ChangeBGMusic(engine::AudioClip* clip) {
    engine::AudioSource* source = _source.Get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

} // namespace game

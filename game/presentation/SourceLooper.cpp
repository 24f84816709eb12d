/*
 * Prepares the object's audio source once in Start, then gives it a fresh pitch and plays it again
 * at each round.
 */
#include "game/presentation/SourceLooper.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

void SourceLooper::Start() {
    _controlledSource.Reset(GetComponent<engine::AudioSource>());
    engine::AudioSource* source = _controlledSource.Get();
    if (!source) return;
    // The repeats come from the rounds of the base loop, so the source itself must not loop.
    source->loop = false;
    source->clip = clipToLoop;
}

void SourceLooper::PlayOnce() {
    engine::AudioSource* source = _controlledSource.Get();
    if (!source) return;
    source->pitch = 1.0f + StaticFunctions::GetRandomValue(pitchRange);
    source->Play();
}

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

// Plays clips on the audio source of its own object.
class AudioPlayer : public engine::Behaviour {
public:
    AudioPlayer() { SetFramePhases(0); }

    engine::AudioSource* AudioSource() const { return audioSource.Get(); }

    // The clip replaces whatever the source played.
    void Play(engine::AudioClip* clip);

    void Awake() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
};

} // namespace game

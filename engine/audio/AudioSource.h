#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

namespace audio_detail {
struct Voice;
}

// Plays clips from its object's position. Settings are plain fields read every frame, so a
// change (volume, pitch, group) is heard from the next frame on. Main thread only.
//
// - Play restarts the clip from the start, PlayDelayed after that many scaled seconds (the
//   source counts as playing while it waits), PlayOneShot layers a clip on top without touching
//   the main one. Stop ends everything, Pause/UnPause hold and resume it (a paused source is
//   not playing).
// - A source plays only while active and enabled: disabling stops it, enabling plays again
//   when playOnAwake is set.
// - Play positions move with the audio device's clock (headless: the frame's unscaled time),
//   so isPlaying turns false once a clip that does not loop has reached its end.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip = nullptr;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback rate, 0..3
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f; // 0: flat 2D, 1: fully positioned in 3D
    bool playOnAwake = true;
    AudioMixerGroup* outputAudioMixerGroup = nullptr; // none: straight to the output
    float minDistance = 1.0f;                         // 3D: full level within this distance
    float maxDistance = 500.0f;                       // 3D: no further fall-off beyond this

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into the main clip (0 when stopped).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine-internal: recomputes the voices' gains from the settings and the listener.
    void UpdateVoices();

private:
    std::shared_ptr<audio_detail::Voice> NewVoice(AudioClip* c);
    void DropVoices();

    std::shared_ptr<audio_detail::Voice> main_;
    struct OneShot {
        std::shared_ptr<audio_detail::Voice> voice;
        float volumeScale;
    };
    std::vector<OneShot> oneShots_;
    AudioClip* playingClip_ = nullptr; // what main_ was started with
};

} // namespace engine

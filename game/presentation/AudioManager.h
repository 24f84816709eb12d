#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a named effect and a music track share: their settings, and the audio source made for
// the entry at start-up. Only the loop default tells the two apart here.
struct AudioEntry {
    engine::Ref<engine::AudioSource> source;
    std::string name;
    engine::AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop;
    bool playOnAwake = false;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;

    engine::AudioSource* Source() const { return source.Get(); }
    // Keeps the source and copies clip, pitch, volume, play-on-awake, loop and group into it.
    void SetSource(engine::AudioSource* audioSource);
    void Play();
    void Stop();
    void Pause();
    void UnPause();

protected:
    explicit AudioEntry(bool loopByDefault) : loop(loopByDefault) {}
};

// One named effect. Effects play once unless told to loop.
struct Sound : AudioEntry {
    Sound() : AudioEntry(false) {}

    // Set while AudioManager::Pause holds this effect.
    bool HasPaused = false;
};

// One named music track. Tracks loop unless told otherwise; a track has no paused flag, since
// the manager pauses only the current one.
struct Music : AudioEntry {
    Music() : AudioEntry(true) {}
};

// Short effects and music played by name. At creation it makes one audio source per entry,
// under child objects "Sounds" and "Music" (unless the holders were given). Names are exact and
// case-sensitive; the first entry with a name wins. An unknown name is logged and plays nothing.
class AudioManager : public engine::Behaviour {
public:
    // The newest manager; never cleared (reads none once destroyed).
    static AudioManager* Instance() { return instance_.Get(); }

    std::vector<Sound> sounds;
    std::vector<Music> music;
    engine::Ref<engine::GameObject> soundsHolder;
    engine::Ref<engine::GameObject> musicHolder;
    engine::Ref<engine::AudioMixer> masterMixer;
    bool IsActionMusic = false;

    AudioManager() { SetFramePhases(0); }

    void PlaySound(std::string_view name);
    // The entry's clip on a source of the caller's, looping off.
    void PlaySound(std::string_view soundName, engine::AudioSource* audioSource);
    void StopSound(std::string_view name);
    void PlayMusic(std::string_view name);
    void StopMusic();
    // Holds the current track and every effect playing now; UnPause resumes exactly those.
    void Pause();
    void UnPause();

    const Music* CurrentMusic() const {
        return currentMusic_ < 0 ? nullptr : &music[static_cast<std::size_t>(currentMusic_)];
    }

    void Awake() override;

private:
    Sound* FindSound(std::string_view name);
    static inline engine::Ref<AudioManager> instance_;
    // Index into music; the records live in the vector for the scene's lifetime.
    int currentMusic_ = -1;
};

} // namespace game

/*
 * Awake gives the entries their audio sources, and the play and stop calls then look an entry up
 * by name and act on its source. Music is tracked by a single index, so starting a track stops the
 * current one, while effects are independent and each carries its own paused flag. An entry
 * without a source ignores play, stop and pause calls.
 */
#include "game/presentation/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

template <class Entry>
void MakeSources(engine::GameObject& owner, const char* holderName, engine::Ref<engine::GameObject>& holder,
                 std::vector<Entry>& entries) {
    // A holder set beforehand skips the whole step, so its entries must already have their
    // sources.
    if (holder) return;
    engine::GameObject* made = engine::GameObject::Create(holderName, owner.transform());
    holder.Reset(made);
    for (Entry& entry : entries) {
        engine::GameObject* go = engine::GameObject::Create(entry.name, made->transform());
        entry.SetSource(go->AddComponent<engine::AudioSource>());
    }
}

} // namespace

void AudioEntry::SetSource(engine::AudioSource* audioSource) {
    source.Reset(audioSource);
    // Passing null detaches the entry: its old source is forgotten and later calls on the entry do
    // nothing.
    if (!audioSource) return;
    // The settings are copied once. Changing an entry's fields afterwards does not reach the
    // source, except for a track's volume, which PlayMusic writes again.
    audioSource->clip = clip;
    audioSource->pitch = pitch;
    audioSource->volume = volume;
    audioSource->playOnAwake = playOnAwake;
    audioSource->loop = loop;
    audioSource->outputAudioMixerGroup = audioMixerGroup;
}
void AudioEntry::Play() {
    if (engine::AudioSource* s = Source()) s->Play();
}
void AudioEntry::Stop() {
    if (engine::AudioSource* s = Source()) s->Stop();
}
void AudioEntry::Pause() {
    if (engine::AudioSource* s = Source()) s->Pause();
}
void AudioEntry::UnPause() {
    if (engine::AudioSource* s = Source()) s->UnPause();
}

void AudioManager::Awake() {
    instance_.Reset(this);
    MakeSources(*gameObject(), "Sounds", soundsHolder, sounds);
    MakeSources(*gameObject(), "Music", musicHolder, music);
}

// The result points into the sounds vector, so it must not be kept across a change to that
// vector's size.
Sound* AudioManager::FindSound(std::string_view name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioManager::PlaySound(std::string_view name) {
    Sound* s = FindSound(name);
    if (!s) {
        engine::Log::Warning("Неправильное имя звук " + std::string(name), this);
        return;
    }
    s->Play();
}

void AudioManager::PlaySound(std::string_view soundName, engine::AudioSource* audioSource) {
    Sound* s = FindSound(soundName);
    if (!s) {
        engine::Log::Error("clip '" + std::string(soundName) + "' not found", this);
        return;
    }
    if (!audioSource) return;
    // Only the loop flag and clip of the caller's source change; its volume and pitch stay the
    // caller's, not the entry's.
    audioSource->loop = false;
    audioSource->Stop();
    audioSource->clip = s->clip;
    audioSource->Play();
}

void AudioManager::StopSound(std::string_view name) {
    Sound* s = FindSound(name);
    if (!s) {
        engine::Log::Warning("Неправильное имя звук " + std::string(name), this);
        return;
    }
    s->Stop();
}

void AudioManager::PlayMusic(std::string_view name) {
    for (std::size_t i = 0; i < music.size(); ++i) {
        if (music[i].name != name) continue;
        // Runs only once the name has matched, so an unknown name leaves the current track
        // playing. Asking for the current track again stops it and starts it anew.
        if (currentMusic_ >= 0) music[static_cast<std::size_t>(currentMusic_)].Stop();
        currentMusic_ = static_cast<int>(i);
        Music& track = music[i];
        // Puts back the entry's volume in case the source's was changed since it was set up.
        if (engine::AudioSource* src = track.Source()) src->volume = track.volume;
        track.Play();
        return;
    }
    engine::Log::Warning("Неправильное имя музыки " + std::string(name), this);
}

void AudioManager::StopMusic() {
    // The index is kept, so CurrentMusic still returns the stopped track.
    if (currentMusic_ >= 0) music[static_cast<std::size_t>(currentMusic_)].Stop();
}

void AudioManager::Pause() {
    if (currentMusic_ >= 0) music[static_cast<std::size_t>(currentMusic_)].Pause();
    for (Sound& s : sounds) {
        engine::AudioSource* src = s.Source();
        // Effects that are silent now get no flag, so UnPause will not touch them. A flag left by
        // an earlier Pause stays set.
        if (src && src->isPlaying()) {
            s.Pause();
            s.HasPaused = true;
        }
    }
}

void AudioManager::UnPause() {
    if (currentMusic_ >= 0) music[static_cast<std::size_t>(currentMusic_)].UnPause();
    for (Sound& s : sounds) {
        if (!s.HasPaused) continue;
        s.UnPause();
        // Cleared so that a later UnPause does not resume this effect unless Pause has held it
        // again.
        s.HasPaused = false;
    }
}

} // namespace game

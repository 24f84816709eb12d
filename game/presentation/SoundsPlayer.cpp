/*
 * Takes the next pooled source, writes the sound's values onto it and starts it. The preset and
 * PositionSound overloads end in the four-argument PlaySound, while the bare-clip ones set just
 * the clip and the position. Both kinds draw on the same pool, so a bare clip takes a turn like a
 * preset does.
 */
#include "game/presentation/SoundsPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/presentation/PositionSound.h"
#include "game/presentation/SoundPresetBase.h"

namespace game {

void SoundsPlayer::Awake() {
    instance_.Reset(this);
}

engine::AudioSource* SoundsPlayer::NextSource() {
    AudioSourcesQueuePool* pool = sourcesQueuePool.Get();
    engine::AudioSource* source = pool ? pool->GetNextObject() : nullptr;
    if (!source) engine::Log::Warning("The sounds player has no audio source to play on", this);
    return source;
}

void SoundsPlayer::Place(engine::AudioSource& source, glm::vec3 position, engine::Transform* parent) {
    engine::Transform* t = source.transform();
    // The world position is set first and then kept through the change of parent, so the sound
    // starts at the given point and moves with the parent from there. A null parent also detaches
    // a source that an earlier sound had attached.
    t->SetPosition(position);
    t->SetParent(parent, true);
}

engine::AudioSource* SoundsPlayer::PlaySound(SoundPresetBase* soundPreset, glm::vec3 position,
                                             engine::Transform* parent, float delay) {
    if (!soundPreset) {
        engine::Log::Warning("PlaySound called with no soundPreset selected!", this);
        return nullptr;
    }
    // Asked for after the preset check, so a call without a preset does not use up a turn of the
    // pool.
    engine::AudioSource* source = NextSource();
    if (!source) return nullptr;
    const SoundPresetSettings& settings = soundPreset->GetSettings();
    source->volume = settings.GetVolume();
    // Read once per play, since each read may draw a new random pitch.
    source->pitch = settings.GetPitch();
    source->spatialBlend = settings.GetSpatialBlend();
    engine::AudioMixerGroup* group = settings.GetMixerGroup();
    source->outputAudioMixerGroup = group ? group : defaultGroup;
    // GetClip may move the preset's memory on, so it is called once a source is certain; earlier,
    // a clip could count as used without being played.
    source->clip = soundPreset->GetClip();
    Place(*source, position, parent);
    source->PlayDelayed(delay);
    return source;
}

engine::AudioSource* SoundsPlayer::PlaySound(SoundPresetBase* soundPreset) {
    return PlaySound(soundPreset, glm::vec3(0.0f), nullptr, 0.0f);
}

engine::AudioSource* SoundsPlayer::PlaySound(PositionSound* positionSound) {
    if (!positionSound) {
        engine::Log::Warning("PlaySound called with no positionSound selected!", this);
        return nullptr;
    }
    return PlaySound(positionSound->GetPreset(), positionSound->GetPlayPosition(),
                     positionSound->GetPlayPositionTransform(), 0.0f);
}

engine::AudioSource* SoundsPlayer::PlaySound(engine::AudioClip* clip, glm::vec3 position) {
    engine::AudioSource* source = NextSource();
    if (!source) return nullptr;
    source->clip = clip;
    source->transform()->SetPosition(position);
    source->Play();
    return source;
}

engine::AudioSource* SoundsPlayer::PlaySound(engine::AudioClip* clip) {
    return PlaySound(clip, glm::vec3(0.0f));
}

engine::AudioSource* SoundsPlayer::TryPlaySound(SoundPresetBase* soundPreset, glm::vec3 position,
                                                engine::Transform* parent, float delay) {
    SoundsPlayer* player = Instance();
    return player ? player->PlaySound(soundPreset, position, parent, delay) : nullptr;
}

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/presentation/AudioSourcesQueuePool.h"

#include <glm/vec3.hpp>

namespace game {

class PositionSound;
class SoundPresetBase;

// Plays sound presets at world positions on the sources of a fixed pool, taken in turn: no
// source is made while playing, and the oldest sound is cut off when the pool comes round to
// its source again. The source is returned so a caller may stop it early; it stays the pool's.
class SoundsPlayer : public engine::Behaviour {
public:
    // The newest player; never cleared (reads none once destroyed).
    static SoundsPlayer* Instance() { return instance_.Get(); }

    engine::Ref<AudioSourcesQueuePool> sourcesQueuePool;
    // For presets that name no group.
    engine::AudioMixerGroup* defaultGroup = nullptr;

    SoundsPlayer() { SetFramePhases(0); }

    // The preset's settings and clip on the next source, placed at `position` (world) and
    // attached to `parent` keeping that position (none: at the scene root); it starts after
    // `delay` scaled seconds. The source's loop flag and anything else the preset does not set
    // keep what the template or its last use gave them. None, with a warning, for no preset.
    engine::AudioSource* PlaySound(SoundPresetBase* soundPreset, glm::vec3 position,
                                   engine::Transform* parent, float delay);
    // At the origin, with no parent and no delay.
    engine::AudioSource* PlaySound(SoundPresetBase* soundPreset);
    // At the component's point, attached to it when it asks for that.
    engine::AudioSource* PlaySound(PositionSound* positionSound);
    // A bare clip on the next source, at once; every other setting of the source stays as its
    // last use left it.
    engine::AudioSource* PlaySound(engine::AudioClip* clip, glm::vec3 position);
    engine::AudioSource* PlaySound(engine::AudioClip* clip);

    // The full form through Instance; none, and nothing else, while there is no player.
    static engine::AudioSource* TryPlaySound(SoundPresetBase* soundPreset, glm::vec3 position,
                                             engine::Transform* parent, float delay);

    void Awake() override;

private:
    engine::AudioSource* NextSource();
    static void Place(engine::AudioSource& source, glm::vec3 position, engine::Transform* parent);

    static inline engine::Ref<SoundsPlayer> instance_;
};

} // namespace game

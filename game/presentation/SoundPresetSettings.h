#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"

#include <glm/vec2.hpp>

namespace game {

// How a preset is played: output group, level, how positional, and pitch with an optional
// random spread. In a data asset:
//   "soundPresetSettings": { "mixerGroup": "Resources/Audio/GameMixer:Effects", "volume": 0.6,
//                            "spatialBlend": 1, "pitch": 1, "randomizePitch": true,
//                            "randomizePitchBounds": [-0.1, 0.1] }
struct SoundPresetSettings {
    // None: the sound player's default group.
    engine::AudioMixerGroup* mixerGroup = nullptr;
    float volume = 1.0f;
    // 0 is flat, 1 fully positional.
    float spatialBlend = 0.0f;
    float pitch = 1.0f;
    bool randomizePitch = false;
    // Lower and upper, added to pitch when randomizePitch is set.
    glm::vec2 randomizePitchBounds{0.0f, 0.0f};

    SoundPresetSettings() = default;
    SoundPresetSettings(float volumeTarget, float spatialBlendTarget, float pitchTarget)
        : volume(volumeTarget), spatialBlend(spatialBlendTarget), pitch(pitchTarget) {}

    engine::AudioMixerGroup* GetMixerGroup() const { return mixerGroup; }
    float GetVolume() const { return volume; }
    float GetSpatialBlend() const { return spatialBlend; }
    // A fresh draw within the bounds (both ends included) at every read when randomised.
    float GetPitch() const;

    void Fields(engine::AssetFields& f) {
        f.Field("mixerGroup", mixerGroup);
        f.Field("volume", volume);
        f.Field("spatialBlend", spatialBlend);
        f.Field("pitch", pitch);
        f.Field("randomizePitch", randomizePitch);
        f.Field("randomizePitchBounds", randomizePitchBounds);
    }
};

} // namespace game

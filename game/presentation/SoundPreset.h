#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "game/presentation/SoundPresetSettings.h"

namespace game {

// An older form of a preset: a clip and its settings. The sound player does not take it.
class SoundPreset : public engine::DataAsset {
public:
    engine::AudioClip* clip = nullptr;
    SoundPresetSettings soundPresetSettings;

    engine::AudioClip* GetClip() const { return clip; }
    const SoundPresetSettings& GetSettings() const { return soundPresetSettings; }

    void Fields(engine::AssetFields& f) override {
        f.Field("clip", clip);
        f.Field("soundPresetSettings", soundPresetSettings);
    }
};

} // namespace game

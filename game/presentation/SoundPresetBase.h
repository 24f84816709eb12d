#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "game/presentation/SoundPresetSettings.h"

namespace game {

// A sound as designers set it up: playback settings plus the rule that chooses the clip. Played
// through the sound player, which reads GetClip exactly once per play.
class SoundPresetBase : public engine::DataAsset {
public:
    SoundPresetSettings soundPresetSettings;

    const SoundPresetSettings& GetSettings() const { return soundPresetSettings; }
    // The clip to play next; may move the preset's memory on, so read it once per play.
    virtual engine::AudioClip* GetClip() = 0;

    // Plays the preset flat at the origin through the sound player; warns when there is none.
    void TryPlay();

    void Fields(engine::AssetFields& f) override { f.Field("soundPresetSettings", soundPresetSettings); }
};

} // namespace game

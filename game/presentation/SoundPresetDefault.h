#pragma once

#include "game/presentation/SoundPresetBase.h"

namespace game {

// One fixed clip.
//   { "type": "SoundPresetDefault", "clip": "Resources/Sounds/Door", "soundPresetSettings": {...} }
class SoundPresetDefault : public SoundPresetBase {
public:
    engine::AudioClip* clip = nullptr;

    engine::AudioClip* GetClip() override { return clip; }

    void Fields(engine::AssetFields& f) override {
        SoundPresetBase::Fields(f);
        f.Field("clip", clip);
    }
};

} // namespace game

#pragma once

#include "engine/core/Resources.h"
#include "game/presentation/SoundPresetBase.h"

namespace game {

// The footstep sound of one kind of surface.
//   { "type": "StepSoundConfig", "stepSound": "Resources/Sounds/Presets/GravelStep" }
class StepSoundConfig : public engine::DataAsset {
public:
    SoundPresetBase* stepSound = nullptr;

    SoundPresetBase* GetStepSound() const { return stepSound; }

    void Fields(engine::AssetFields& f) override { f.Field("stepSound", stepSound); }
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

class StepSoundConfig;

// Marks a surface with the footsteps heard on it.
class SurfaceSoundContainer : public engine::Behaviour {
public:
    StepSoundConfig* soundConfig = nullptr;

    SurfaceSoundContainer() { SetFramePhases(0); }

    StepSoundConfig* GetSoundConfig() const { return soundConfig; }
};

} // namespace game

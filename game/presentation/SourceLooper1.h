#pragma once

#include "game/presentation/RandomIntervalLoop.h"
#include "game/toolkit/TransformRef.h"

namespace game {

class SoundPresetRandom;

// Random clips of a preset played as bare clips at a point, at random intervals, from the
// first frame on. Only the preset's clip choice is used: the pooled source keeps the settings
// of its last use. Expects a sound player in the scene.
class SourceLooper1 : public RandomIntervalLoop {
public:
    SoundPresetRandom* soundPreset = nullptr;
    glm::vec2 inbetweenRepeatsDelayRange{1.0f, 1.0f};
    TransformRef soundPosition;

    void Start() override { StartLoop(); }

protected:
    void PlayOnce() override;
    glm::vec2 DelayRange() const override { return inbetweenRepeatsDelayRange; }
};

} // namespace game

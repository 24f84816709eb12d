#pragma once

#include "engine/audio/AudioSource.h"
#include "game/presentation/RandomIntervalLoop.h"

namespace game {

class SoundPresetBase;

// A preset repeated at random intervals where the repeater stands at each round (birds in the
// trees, a creaking sign). Expects a sound player in the scene.
class SoundRepeater : public RandomIntervalLoop {
public:
    SoundPresetBase* soundPreset = nullptr;
    glm::vec2 inBetweenRepeatsDelayRange{1.0f, 1.0f};
    bool playOnStart = false;

    void Start() override;

protected:
    void PlayOnce() override;
    glm::vec2 DelayRange() const override { return inBetweenRepeatsDelayRange; }

private:
    engine::Ref<engine::AudioSource> _controlledSource; // unused
};

} // namespace game

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/RandomIntervalLoop.h"

namespace game {

// Replays one clip on the audio source of its own object at random intervals, each time at a
// slightly different pitch. It waits for StartLoop.
class SourceLooper : public RandomIntervalLoop {
public:
    engine::AudioClip* clipToLoop = nullptr;
    glm::vec2 inbetweenRepeatsDelayRange{1.0f, 1.0f};
    // Added to a pitch of 1 at every round.
    glm::vec2 pitchRange{0.0f, 0.0f};

    void Start() override;

protected:
    void PlayOnce() override;
    glm::vec2 DelayRange() const override { return inbetweenRepeatsDelayRange; }

private:
    engine::Ref<engine::AudioSource> _controlledSource;
};

} // namespace game

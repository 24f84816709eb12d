/*
 * Advances the scaled, unscaled and fixed clocks from the deltas the frame loop feeds in.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : scaledDeltaTime_; }

void Time::BeginFrame(float unscaledDelta) {
    // A one-second hitch advances even the unscaled clock by only a third of a second at the
    // default maximum.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime_);
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    scaledDeltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += scaledDeltaTime_;
}

void Time::BeginFixedStep() { inFixedStep_ = true; }

void Time::EndFixedStep() {
    inFixedStep_ = false;
    // Added at the end, so during a step fixedTime still reads the step's start.
    fixedTime_ += fixedDeltaTime_;
}

void Time::Reset() {
    unscaledDeltaTime_ = scaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1.0f;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    maximumDeltaTime_ = 1.0f / 3.0f;
    inFixedStep_ = false;
}

} // namespace engine

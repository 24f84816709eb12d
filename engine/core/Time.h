#pragma once

#include <cstdint>

namespace engine {

// Frame time. Nothing in the game reads the wall clock: the frame loop (or a test) feeds the
// unscaled delta of each frame. During FixedUpdate, deltaTime reads the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Scaled seconds since start, as the frame began.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    // Frames begun so far (the first frame is 1).
    static std::uint64_t frameCount() { return frameCount_; }
    // The longest unscaled delta a single frame may advance by.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float max) { maximumDeltaTime_ = max; }
    static int maxFixedStepsPerFrame() { return maxFixedSteps_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Frame loop only.
    static void BeginFrame(float unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static inline float unscaledDeltaTime_ = 0, scaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1.0f;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline std::uint64_t frameCount_ = 0;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline int maxFixedSteps_ = 8;
    static inline bool inFixedStep_ = false;
};

} // namespace engine

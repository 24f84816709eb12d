#pragma once

#include "game/toolkit/AToggleableEnabled.h"

namespace game {

// Counts down to the next interstitial in unscaled time (so it runs on while the game is slowed
// or stopped) and asks the wrapper for one whenever it runs out; optionally one as soon as the
// service has started. A voted switch: voted off, the countdown stands still. The newest
// controller of a scene holds the slot, read by the "advertisement coming" displays.
class AdsController : public AToggleableEnabled {
public:
    static AdsController* Instance() { return instance_.Get(); }

    // Seconds between interstitials; 0 or below is floored (with a log line) to kMinTimeToAds.
    float timeToAds = 120.0f;
    bool showAdOnStart = false;

    static constexpr float kMinTimeToAds = 1.0f;

    // Seconds left: above 0 and at most timeToAds, as the step that runs it out restarts it.
    float TimeUntilInterstitial() const { return _timeToAdsTimer; }
    void ResetTimers();

    void Awake() override;
    void Update() override;

private:
    float Interval();

    float _timeToAdsTimer = 0.0f;
    bool _startAdShown = false;
    bool warnedInterval_ = false;
    static inline engine::Ref<AdsController> instance_;
};

} // namespace game

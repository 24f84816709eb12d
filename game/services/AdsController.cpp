/*
 * Runs a countdown that requests an interstitial without a requester whenever it reaches zero, and
 * restarts it whether or not one was shown.
 */
#include "game/services/AdsController.h"

#include "game/services/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void AdsController::Awake() {
    instance_.Reset(this);
    ResetTimers();
}

void AdsController::ResetTimers() {
    _timeToAdsTimer = Interval();
}

float AdsController::Interval() {
    if (timeToAds > 0.0f) return timeToAds;
    // Never an interstitial every frame: a designer's 0 is a slip.
    if (!warnedInterval_) {
        engine::Log::Warning("Interstitial interval of " + std::to_string(timeToAds) + " s floored to " +
                                 std::to_string(kMinTimeToAds) + " s",
                             this);
        warnedInterval_ = true;
    }
    return kMinTimeToAds;
}

void AdsController::Update() {
    if (!IsEnabled()) return;
    // IsInitialized also proves that the instance exists, so it is used unchecked below. This
    // request is made once and does not restart the countdown.
    if (showAdOnStart && !_startAdShown && AdsManager::IsInitialized()) {
        AdsManager::Instance()->ShowInterstitial(nullptr);
        _startAdShown = true;
    }
    _timeToAdsTimer -= engine::Time::unscaledDeltaTime();
    if (_timeToAdsTimer <= 0.0f) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr);
        // Set afresh, not added to, so overshoot is dropped: at -0.3 s with an interval of 120 s
        // the next wait is 120 s, not 119.7 s.
        _timeToAdsTimer = Interval();
    }
}

} // namespace game

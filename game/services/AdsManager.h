#pragma once

#include "game/services/IAdCompletionListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// What the advertising service reports of one impression.
struct AdImpression {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat; // "REWARDED", "INTER"
    double revenue = 0.0;
};

// The one way to advertisements, for the whole run. Requesters ask for a rewarded advertisement
// and hear OnAdStarted when it is about to show and OnShownCounted once it was watched to the
// end. The first copy keeps the slot and moves to the app-lifetime scene; a later copy removes
// its whole object.
//
// The advertising service itself (start, readiness, the full-screen overlay) joins this wrapper
// later; until it has started nothing is ready, so every request ends in its not-ready list.
class AdsManager : public engine::Behaviour {
public:
    static AdsManager* Instance() { return instance_.Get(); }
    // True when the wrapper exists and the service reported that its start completed.
    static bool IsInitialized();

    bool HasInitialized() const { return hasInitialized_; }

    // Instance lists: none of them has a listener in the game.
    engine::Event<> AdsLoadedEvent; // never told
    engine::Event<> InterstitialAdFailedToShow;
    engine::Event<> InterstitialAdClosed;
    engine::Event<> InterstitialAdNotReady;
    engine::Event<> rewardedAdNotReady;
    // Told after every rewarded advertisement watched to the end (not for the editor's skip).
    static inline engine::Event<> OnRewardedAdCompleted;
    static inline engine::Event<const AdImpression&> OnRewardedAdImpressionEvent;
    static inline engine::Event<const AdImpression&> OnInterstitialAdImpressionEvent;
    static inline engine::Event<const AdImpression&> OnBannerAdImpressionEvent; // never told

    // Inside the editor only: grant at once instead of showing.
    bool skipAdsInEditor = false;

    // On behalf of `requester`, who is remembered (replacing any earlier one) until the
    // advertisement counts or the next request. Nothing ready: rewardedAdNotReady, and the
    // requester hears nothing.
    void ShowRewardedVideo(IAdCompletionListener* requester);
    // The same for an interstitial; every caller passes none, which forgets a pending requester.
    void ShowInterstitial(IAdCompletionListener* requester);

    // The service's callbacks, on the main thread.
    void HandleRewardedAdCompleted();
    void HandleRewardedAdImpression(const AdImpression& impression);
    void HandleInterstitialAdImpression(const AdImpression& impression);
    void HandleInterstitialAdFailed();
    void HandleInterstitialAdClosed();

    void Awake() override;

    static void ResetForTests();

private:
    bool SkipInEditor() const;
    // The common road of both kinds of request.
    void Request(IAdCompletionListener* requester, bool ready, const engine::Event<>& notReady);
    // Readiness per kind; false until the service has started.
    bool IsRewardedReady() const { return false; }
    bool IsInterstitialReady() const { return false; }

    bool hasInitialized_ = false;
    engine::Ref<IAdCompletionListener> _requester;
    static inline engine::Ref<AdsManager> instance_;
};

} // namespace game

#pragma once

#include "game/services/IAdCompletionListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/AdsSdk.h"

#include <string>

namespace game {

// What the advertising service reports of one impression: network, unit, kind, revenue.
using AdImpression = engine::AdImpressionRecord;

// The one way to advertisements, for the whole run. Requesters ask for a rewarded advertisement
// and hear OnAdStarted when it is about to show and OnShownCounted once it was watched to the
// end. The first copy keeps the slot and moves to the app-lifetime scene; a later copy removes
// its whole object before its first frame, so it never starts the service or listens to it.
//
// The service (engine::AdsSdk) starts at the first frame; until its start completes nothing is
// ready, so every request ends in its not-ready list. Requesters are held weakly, one slot per
// kind: an interstitial never forgets a pending rewarded requester, and a requester destroyed
// meanwhile (a scene reload) is never called.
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

    // On behalf of `requester`, who is remembered (replacing any earlier rewarded one) until the
    // advertisement counts or the next rewarded request. Nothing ready: rewardedAdNotReady, and
    // the requester hears nothing.
    void ShowRewardedVideo(IAdCompletionListener* requester);
    // The same for an interstitial, in its own slot; every caller passes none.
    void ShowInterstitial(IAdCompletionListener* requester);

    // The service's callbacks, on the main thread.
    void HandleRewardedAdCompleted();
    void HandleRewardedAdImpression(const AdImpression& impression);
    void HandleInterstitialAdImpression(const AdImpression& impression);
    void HandleInterstitialAdFailed();
    void HandleInterstitialAdClosed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    bool SkipInEditor() const;
    // The common road of both kinds of request.
    void Request(engine::AdKind kind, IAdCompletionListener* requester, engine::Ref<IAdCompletionListener>& slot,
                 const engine::Event<>& notReady);

    bool hasInitialized_ = false;
    engine::Ref<IAdCompletionListener> rewardedRequester_;
    engine::Ref<IAdCompletionListener> interstitialRequester_;
    std::vector<engine::ListenerToken> sdkTokens_; // what this copy listens to on the service
    static inline engine::Ref<AdsManager> instance_;
};

} // namespace game

/*
 * Passes requests for advertisements to the service and routes its callbacks back to requesters
 * and listeners. Awake settles which copy holds the slot, and Start then lets only that copy start
 * the service and subscribe to it. Both kinds of request go through Request, which remembers the
 * requester, tests readiness and shows. The rewarded callback later finds the requester in its
 * slot, while impressions are passed on to static lists that need no instance to subscribe to.
 */
#include "game/services/AdsManager.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace game {

bool AdsManager::IsInitialized() {
    AdsManager* ads = Instance();
    return ads && ads->hasInitialized_;
}

void AdsManager::Awake() {
    ClaimAppLifetimeInstance(instance_, this, LaterCopy::RemovesObject);
}

void AdsManager::Start() {
    // A later copy is on its way out at the end of the frame it was made in; should it still
    // reach a first frame, it leaves the service to the first.
    if (instance_.Get() != this) return;
    // Requested ahead of Start, so the setting is already made when the service reports that it
    // has started.
    engine::AdsSdk::SetCallbacksOnMainThread(true);
    const auto& ids = engine::AdsSdk::Settings().managerIdentifiers;
    // The start completes at a time of the service's choosing, possibly after this copy is
    // destroyed, so the callback goes through a reference that then reads none instead of a
    // captured this.
    engine::Ref<AdsManager> self(this);
    engine::AdsSdk::Start(ids.empty() ? std::string() : ids.front(), [self] {
        if (AdsManager* ads = self.Get()) ads->hasInitialized_ = true;
    });
    // The tokens are kept because the service's events are static and outlast this copy, whose
    // handlers capture this; OnDestroy has to remove them.
    sdkTokens_ = {
        engine::AdsSdk::InterstitialFailed.AddListener(this, [this](const std::string&) { HandleInterstitialAdFailed(); }),
        engine::AdsSdk::InterstitialClosed.AddListener(this, [this] { HandleInterstitialAdClosed(); }),
        engine::AdsSdk::RewardedCompleted.AddListener(this, [this] { HandleRewardedAdCompleted(); }),
        engine::AdsSdk::RewardedImpression.AddListener(
            this, [this](const AdImpression& record) { HandleRewardedAdImpression(record); }),
        engine::AdsSdk::InterstitialImpression.AddListener(
            this, [this](const AdImpression& record) { HandleInterstitialAdImpression(record); }),
    };
}

void AdsManager::OnDestroy() {
    // The list does not record which event issued a token, so each one is offered to all five. A
    // copy that never got through Start has an empty list and removes nothing.
    for (engine::ListenerToken token : sdkTokens_) {
        engine::AdsSdk::InterstitialFailed.RemoveListener(token);
        engine::AdsSdk::InterstitialClosed.RemoveListener(token);
        engine::AdsSdk::RewardedCompleted.RemoveListener(token);
        engine::AdsSdk::RewardedImpression.RemoveListener(token);
        engine::AdsSdk::InterstitialImpression.RemoveListener(token);
    }
    sdkTokens_.clear();
}

bool AdsManager::SkipInEditor() const {
    return engine::Application::isEditor() && skipAdsInEditor;
}

void AdsManager::ShowRewardedVideo(IAdCompletionListener* requester) {
    Request(engine::AdKind::Rewarded, requester, rewardedRequester_, rewardedAdNotReady);
}

void AdsManager::ShowInterstitial(IAdCompletionListener* requester) {
    Request(engine::AdKind::Interstitial, requester, interstitialRequester_, InterstitialAdNotReady);
}

void AdsManager::Request(engine::AdKind kind, IAdCompletionListener* requester,
                         engine::Ref<IAdCompletionListener>& slot, const engine::Event<>& notReady) {
    // Tested before anything else, so the skip works without a started service. Both calls reach
    // the requester before this method returns, and neither the slot nor the not-ready list is
    // touched.
    if (SkipInEditor()) {
        if (requester) {
            requester->OnAdStarted();
            requester->OnShownCounted();
        }
        return;
    }
    slot.Reset(requester);
    // Not ready also while another advertisement is on screen: nobody is told of one that will
    // never show.
    if (!hasInitialized_ || !engine::AdsSdk::IsReady(kind)) {
        notReady.Invoke();
        return;
    }
    // Told before Show is called, so whatever the requester does in response runs ahead of the
    // advertisement.
    if (requester) requester->OnAdStarted();
    if (!engine::AdsSdk::Show(kind)) engine::Log::Warning("Advertising: a ready advertisement was refused", this);
}

void AdsManager::HandleRewardedAdCompleted() {
    // Taken out of the slot first, so a requester that asks again from inside is remembered.
    engine::Ref<IAdCompletionListener> requester = rewardedRequester_;
    rewardedRequester_.Reset();
    // The requester is served before the static list. If it was destroyed while the advertisement
    // ran, it is passed over and the list is still told.
    if (IAdCompletionListener* r = requester.Get()) r->OnShownCounted();
    OnRewardedAdCompleted.Invoke();
}

void AdsManager::HandleRewardedAdImpression(const AdImpression& impression) {
    OnRewardedAdImpressionEvent.Invoke(impression);
}

void AdsManager::HandleInterstitialAdImpression(const AdImpression& impression) {
    OnInterstitialAdImpressionEvent.Invoke(impression);
}

void AdsManager::HandleInterstitialAdFailed() {
    InterstitialAdFailedToShow.Invoke();
}

void AdsManager::HandleInterstitialAdClosed() {
    // Closing an interstitial only forgets its requester; unlike a completed rewarded
    // advertisement, it sends no OnShownCounted.
    interstitialRequester_.Reset();
    InterstitialAdClosed.Invoke();
}

// Static lists keep their listeners from one test to the next, so they are emptied here; the
// instance lists go with their copy.
void AdsManager::ResetForTests() {
    OnRewardedAdCompleted.RemoveAllListeners();
    OnRewardedAdImpressionEvent.RemoveAllListeners();
    OnInterstitialAdImpressionEvent.RemoveAllListeners();
    OnBannerAdImpressionEvent.RemoveAllListeners();
}

} // namespace game

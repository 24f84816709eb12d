#include "game/services/AdsManager.h"

#include "game/toolkit/AppLifetimeInstance.h"
#include "engine/core/Application.h"

namespace game {

bool AdsManager::IsInitialized() {
    AdsManager* ads = Instance();
    return ads && ads->hasInitialized_;
}

void AdsManager::Awake() {
    ClaimAppLifetimeInstance(instance_, this, LaterCopy::RemovesObject);
}

bool AdsManager::SkipInEditor() const {
    return engine::Application::isEditor() && skipAdsInEditor;
}

void AdsManager::ShowRewardedVideo(IAdCompletionListener* requester) {
    Request(requester, IsRewardedReady(), rewardedAdNotReady);
}

void AdsManager::ShowInterstitial(IAdCompletionListener* requester) {
    Request(requester, IsInterstitialReady(), InterstitialAdNotReady);
}

void AdsManager::Request(IAdCompletionListener* requester, bool ready, const engine::Event<>& notReady) {
    if (SkipInEditor()) {
        if (requester) {
            requester->OnAdStarted();
            requester->OnShownCounted();
        }
        return;
    }
    // One slot for both kinds: an interstitial asked with no requester forgets a pending one.
    _requester.Reset(requester);
    if (!ready) {
        notReady.Invoke();
        return;
    }
    if (requester) requester->OnAdStarted();
    // Showing the advertisement itself is the service's, which joins later.
}

void AdsManager::HandleRewardedAdCompleted() {
    if (IAdCompletionListener* requester = _requester.Get()) requester->OnShownCounted();
    _requester.Reset();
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
    InterstitialAdClosed.Invoke();
}

void AdsManager::ResetForTests() {
    OnRewardedAdCompleted.RemoveAllListeners();
    OnRewardedAdImpressionEvent.RemoveAllListeners();
    OnInterstitialAdImpressionEvent.RemoveAllListeners();
    OnBannerAdImpressionEvent.RemoveAllListeners();
}

} // namespace game

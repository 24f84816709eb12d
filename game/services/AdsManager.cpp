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
    if (SkipInEditor()) {
        if (requester) {
            requester->OnAdStarted();
            requester->OnShownCounted();
        }
        return;
    }
    _requester.Reset(requester);
    if (IsRewardedReady()) {
        if (requester) requester->OnAdStarted();
        return;
    }
    rewardedAdNotReady.Invoke();
}

void AdsManager::ShowInterstitial(IAdCompletionListener* requester) {
    if (SkipInEditor()) {
        if (requester) {
            requester->OnAdStarted();
            requester->OnShownCounted();
        }
        return;
    }
    _requester.Reset(requester);
    if (IsInterstitialReady()) {
        if (requester) requester->OnAdStarted();
        return;
    }
    InterstitialAdNotReady.Invoke();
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

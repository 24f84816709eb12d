/*
 * Hands itself to the manager as requester, so the manager can call OnShownCounted back later. The
 * event fires before ShowCountedBehaviour, so its listeners run ahead of the derived button's
 * grant.
 */
#include "game/services/AdsObject_Rewarded.h"

#include "game/services/AdsManager.h"
#include "engine/core/Log.h"

namespace game {

void AdsObject_Rewarded::ShowRewarded() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedVideo(this);
    else
        engine::Log::Warning("Reward button pressed with no advertising wrapper in the run", this);
}

void AdsObject_Rewarded::OnShownCounted() {
    onShowCountedEvent.Invoke();
    ShowCountedBehaviour();
}

} // namespace game

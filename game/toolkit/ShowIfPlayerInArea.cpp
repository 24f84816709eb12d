/*
 * Recomputes visibility from the container's current content, once on Awake and again on each
 * update it reports; without a container the targets are hidden.
 */
#include "game/toolkit/ShowIfPlayerInArea.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

void ShowIfPlayerInArea::Awake() {
    if (PlayerInAreaContainer* container = playerInAreaContainer.Get()) {
        // Remembers which container was subscribed to, so OnDestroy removes the listener from that
        // one even if the public field has been reassigned.
        subscribedTo_ = playerInAreaContainer;
        subscription_ = container->OnUpdated.AddListener(this, &ShowIfPlayerInArea::Apply);
    }
    Apply();
}

void ShowIfPlayerInArea::OnDestroy() {
    if (PlayerInAreaContainer* container = subscribedTo_.Get())
        container->OnUpdated.RemoveListener(subscription_);
    subscribedTo_.Reset();
}

void ShowIfPlayerInArea::Apply() {
    PlayerInAreaContainer* container = playerInAreaContainer.Get();
    StaticFunctions::SetActive(showTargets, container && container->GetContainsAnything());
}

} // namespace game

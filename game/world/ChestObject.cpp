/*
 * Carries a use of the chest through to its loot: the interaction requests an advertisement, and
 * the later OnShownCounted callback opens the chest. Nothing opens in between, and without an
 * AdsManager the request is dropped.
 */
#include "game/world/ChestObject.h"

#include "game/interaction/Interactive.h"
#include "game/services/AdsManager.h"
#include "game/world/Spawner.h"

namespace game {

void ChestObject::Start() {
    if (Interactive* target = interactive.Get())
        target->OnInteraction.AddListener(this, &ChestObject::OnInteraction);
}

void ChestObject::OnDestroy() {
    if (Interactive* target = interactive.Get())
        target->OnInteraction.RemoveListener(this, &ChestObject::OnInteraction);
}

void ChestObject::OnInteraction(InteractionData) {
    if (!_wasOpened) TryOpen();
}

void ChestObject::TryOpen() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(this);
}

void ChestObject::OnShownCounted() {
    // Tested again because the chest may have been opened since the request was made.
    if (!_wasOpened) Open();
}

void ChestObject::Open() {
    if (!isChestInfinite) {
        // Set before the spawn and the events, so their listeners already see WasOpened as true.
        _wasOpened = true;
        if (Interactive* target = interactive.Get()) target->Disable(this);
    }
    if (Spawner* spawner = lootSpawner.Get()) spawner->Spawn();
    onOpenedEvent.Invoke();
    OnOpenedEvent.Invoke();
}

} // namespace game

/*
 * Ties two separate triggers, a lock's event and an explosion sensor's event, to the same door.
 * Start subscribes and OnDestroy removes the same two pairs. Each reference is resolved and tested
 * at every use, so an unset one drops only its own trigger or effect.
 */
#include "game/world/BankDoorBehaviour.h"

#include "game/toolkit/StaticFunctions.h"

namespace game {

void BankDoorBehaviour::Start() {
    if (KeywordLock* lock = doorLock.Get())
        lock->OnRightKeyTypedEvent.AddListener(this, &BankDoorBehaviour::OnRightKeywordTyped);
    if (DamagedByExplosionObserver* sensor = explosionObserver.Get())
        sensor->OnExplosionDetectedEvent.AddListener(this, &BankDoorBehaviour::OnExplosion);
}

void BankDoorBehaviour::OnDestroy() {
    if (KeywordLock* lock = doorLock.Get())
        lock->OnRightKeyTypedEvent.RemoveListener(this, &BankDoorBehaviour::OnRightKeywordTyped);
    if (DamagedByExplosionObserver* sensor = explosionObserver.Get())
        sensor->OnExplosionDetectedEvent.RemoveListener(this, &BankDoorBehaviour::OnExplosion);
}

void BankDoorBehaviour::OnRightKeywordTyped() {
    if (InteractiveDoor* door = bunkerDoor.Get()) door->SetOpen(true);
}

void BankDoorBehaviour::OnExplosion() {
    // The two object lists below are switched whether or not bunkerDoor resolves.
    if (InteractiveDoor* door = bunkerDoor.Get()) door->SetOpen(true);
    StaticFunctions::SetActive(showAfterExplosion, true);
    StaticFunctions::SetActive(hideAfterExplosion, false);
}

} // namespace game

/*
 * Subscribes Take to the interaction event for the life of the box; Take adds the rounds, then
 * destroys the object.
 */
#include "game/world/RevolverAmmo.h"

#include "game/economy/PlayerStatsManager.h"
#include "game/interaction/Interactive.h"
#include "engine/core/GameObject.h"

namespace game {

void RevolverAmmo::Awake() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.AddListener(this, &RevolverAmmo::Take);
}

void RevolverAmmo::OnDestroy() {
    if (Interactive* target = interactive.Get())
        target->OnInteractionNoData.RemoveListener(this, &RevolverAmmo::Take);
}

void RevolverAmmo::Take() {
    if (gameObject()->IsDestroyRequested()) return;
    // Without a stats manager no rounds are added, yet the box is still removed below.
    if (PlayerStatsManager* stock = PlayerStatsManager::Instance()) stock->AddAmmo(ammoType, ammoOnPickUp);
    engine::Object::Destroy(gameObject());
}

} // namespace game

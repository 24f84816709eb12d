/*
 * Holds one box's count, taken from its config or 0 without one.
 */
#include "game/combat/TurretBulletsContainerInstance.h"

#include "game/combat/TurretBulletsContainerConfig.h"

namespace game {

TurretBulletsContainerInstance::TurretBulletsContainerInstance(TurretBulletsContainerConfig* config)
    : ItemInstance(config), _bulletsLeft(config ? config->InitialBulletsInContainer : 0) {}

void TurretBulletsContainerInstance::SetBulletsLeft(int value) {
    _bulletsLeft = value;
    // Comes after the store, so listeners read the new count.
    OnBulletsUpdatedEvent.Invoke();
}

} // namespace game

#pragma once

#include "game/items/ItemInstance.h"
#include "engine/core/Event.h"

namespace game {

class TurretBulletsContainerConfig;

// A turret ammunition box: the bullets left in it. The count is not stored: a box restored
// from storage starts full again.
class TurretBulletsContainerInstance : public ItemInstance {
public:
    explicit TurretBulletsContainerInstance(TurretBulletsContainerConfig* config);

    // Told whenever BulletsLeft is set.
    engine::Event<> OnBulletsUpdatedEvent;

    int BulletsLeft() const { return _bulletsLeft; }
    void SetBulletsLeft(int value);

private:
    int _bulletsLeft = 0;
};

} // namespace game

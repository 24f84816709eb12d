#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class TurretBulletsContainer;

// The volume around a manned turret that its ammunition boxes are found in, in order of entry.
// Boxes destroyed or picked up (deactivated) are never handed out.
class TurretBulletsDetector : public engine::Behaviour {
public:
    TurretBulletsDetector() { SetFramePhases(0); }

    // Live boxes in the volume, oldest entry first; the gone ones are dropped on the way.
    std::vector<TurretBulletsContainer*> BulletsContainers();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void DropGone();

    std::vector<engine::Ref<TurretBulletsContainer>> _bulletsContainers;
};

} // namespace game

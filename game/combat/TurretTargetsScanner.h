#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class TurretTarget;

// The volume a turret sees: the targets inside it, in order of entry. A target leaves the list
// when it leaves the volume or is switched off; one that stays enabled inside stays listed.
class TurretTargetsScanner : public engine::Behaviour {
public:
    TurretTargetsScanner() { SetFramePhases(0); }

    // Live targets, oldest entry first.
    std::vector<TurretTarget*> GetTargetsInView() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

private:
    void Remove(TurretTarget* target);

    std::vector<engine::Ref<TurretTarget>> _targetsInView;
};

} // namespace game

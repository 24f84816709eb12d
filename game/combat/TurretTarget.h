#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class EnemyHealth;

// Something turrets shoot at; it sits on an object with a collider, whose position is the aim
// point. OnDisableEvent tells the scanners that list it to drop it.
class TurretTarget : public engine::Behaviour {
public:
    TurretTarget() { SetFramePhases(0); }

    // Told when the component is disabled (also when its object is deactivated or destroyed).
    engine::Event<TurretTarget*> OnDisableEvent;
    // When set, the target switches itself off at that enemy's death, so no turret keeps
    // firing at a corpse while live zombies come.
    engine::Ref<EnemyHealth> enemyHealth;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleDied();
};

} // namespace game

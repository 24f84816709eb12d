#pragma once

#include "engine/core/Component.h"

namespace game {

// One per section: asks the level generator for the next section once, when the train's section
// collider or the player enters its trigger collider, or, in Z mode, when the locomotive's world
// Z passes the trigger's.
class SectionTrigger : public engine::Behaviour {
public:
    bool triggerBasedOffLocomotiveZPosition = false;
    bool isTriggered = false;

    // Marks the trigger used and requests the next section.
    void Trigger();

    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
};

} // namespace game

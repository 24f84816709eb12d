#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// A trigger volume over the whole train: the player standing in it moves with the train's
// velocity (the controller adds the external body's velocity to its own), until leaving it.
class TrainTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> trainRb;

    TrainTrigger() { SetFramePhases(0); }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// A fire: lights whatever ignitable enters its trigger volume (on the collider's own object, else
// on its body's object).
class IgnitingTrigger : public engine::Behaviour {
public:
    IgnitingTrigger() { SetFramePhases(0); }

    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace game

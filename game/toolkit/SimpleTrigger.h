#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Fires on every entry of a collider whose object carries TriggersTriggers: code listeners
// first, then the designer list; then optionally deactivates its own object.
class SimpleTrigger : public engine::Behaviour {
public:
    engine::Event<> OnTriggered;
    engine::Action onTriggered;
    bool disableOnTrigger = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace game

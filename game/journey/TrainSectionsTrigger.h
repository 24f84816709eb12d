#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the train collider that the level generator's section triggers react to.
class TrainSectionsTrigger : public engine::Behaviour {
public:
    TrainSectionsTrigger() { SetFramePhases(0); }
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

// A hook for designer-bound controls that jump the train forward: the distance is queued on
// the locomotive while it is driven, and ignored otherwise.
class TrainAndPlayerTeleporter : public engine::Behaviour {
public:
    TrainAndPlayerTeleporter() { SetFramePhases(0); }

    void Teleport(float distanceDelta);
};

} // namespace game

#pragma once

#include "engine/core/Component.h"

namespace game {

class Locomotive;

// Reports each whole kilometre the locomotive has travelled from its start, once per scene and
// in order: at most one kilometre per frame, so a long jump is caught up frame by frame.
class LocomotiveDistanceAnalytics : public engine::Behaviour {
public:
    engine::Ref<::game::Locomotive> locomotive;
    int _lastReportedKilometer = 0;

    // Sends "Distance_reached" with the integer "kilometer".
    void ReportDistanceReached(int kilometer);

    void Update() override;
};

} // namespace game

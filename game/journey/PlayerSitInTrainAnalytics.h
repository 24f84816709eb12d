#pragma once

#include "engine/core/Component.h"

namespace game {

class Seat;

// Reports the first time in a scene that the player sits in the driver seat.
class PlayerSitInTrainAnalytics : public engine::Behaviour {
public:
    engine::Ref<::game::Seat> seat;
    int _sitCount = 0;

    // Sends "first_time_sit", without parameters.
    void ReportFirstTimeSit();

    void Start() override;
    void OnDestroy() override;

private:
    void OnSit();
};

} // namespace game

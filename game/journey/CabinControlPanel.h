#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Locomotive;
class Speedometer;

// The cabin's texts and speedometer, rewritten each frame: the clock's time, the travelled
// distance in whole metres followed by "m", and the normalised speed.
class CabinControlPanel : public engine::Behaviour {
public:
    engine::Ref<engine::TextMeshPro> timeText;
    engine::Ref<engine::TextMeshPro> distanceText;
    engine::Ref<::game::Locomotive> locomotive;
    engine::Ref<::game::Speedometer> speedometer;

    void Update() override;
};

} // namespace game

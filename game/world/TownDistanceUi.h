#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/LevelGenerator.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Locomotive;

// The travelled distance between the last and the next town milestone: milestones are
// multiples of the smallest multiple of the section length not below the town interval,
// counted from the start of the journey, and a marker slides between the bar's two ends.
class TownDistanceUi : public engine::Behaviour {
public:
    engine::Ref<LevelGenerator> levelGenerator;
    engine::Ref<Locomotive> locomotive;
    TransformRef pointA;
    TransformRef pointB;
    TransformRef movingPoint;
    engine::Ref<engine::Text> pointAText;
    engine::Ref<engine::Text> pointBText;
    engine::Ref<engine::Text> currentDistanceText;

    // The milestone step for a section length and a town interval (both whole metres). An
    // interval below 1 counts as 1, so the step is never zero.
    static int MilestoneStep(int sectionLength, int townInterval);

    void Update() override;
};

} // namespace game

/*
 * Turns the train's distance into the two milestones around it on every update, then writes the
 * labels and places the marker between the end points.
 */
#include "game/world/TownDistanceUi.h"

#include "game/journey/Locomotive.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

int TownDistanceUi::MilestoneStep(int sectionLength, int townInterval) {
    const int s = std::max(1, sectionLength);
    const int t = std::max(1, townInterval);
    // Rounds the interval up to whole sections: 100 and 250 give (349 / 100) * 100 = 300, while an
    // exact 300 stays 300.
    return ((s + t - 1) / s) * s;
}

void TownDistanceUi::Update() {
    Locomotive* train = locomotive.Get();
    LevelGenerator* generator = levelGenerator.Get();
    if (!train || !generator) return;

    const float d = train->GetCurrentDistance();
    const int step = MilestoneStep(static_cast<int>(generator->GetSectionLength()),
                                   static_cast<int>(generator->GetTownInterval()));
    // Integer division drops back to the last milestone: with step 300, distance 750 gives a = 600
    // and b = 900.
    const int a = (static_cast<int>(d) / step) * step;
    const int b = a + step;

    if (engine::Text* t = pointAText.Get()) t->SetText(engine::Format("{0:F0}m", a));
    if (engine::Text* t = pointBText.Get()) t->SetText(engine::Format("{0:F0}m", b));
    if (engine::Text* t = currentDistanceText.Get()) t->SetText(engine::Format("{0:F1}m", d));

    engine::Transform* from = pointA.Get();
    engine::Transform* to = pointB.Get();
    engine::Transform* marker = movingPoint.Get();
    if (!from || !to || !marker) return;
    // At 750 between 600 and 900 this is 0.5. The divisor is the step, which is at least 1.
    const float t = (d - static_cast<float>(a)) / static_cast<float>(b - a);
    marker->SetPosition(from->position() + t * (to->position() - from->position()));
}

} // namespace game

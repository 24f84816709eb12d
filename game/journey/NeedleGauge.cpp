/*
 * Maps a reading linearly onto the needle's angle range.
 */
#include "game/journey/NeedleGauge.h"

#include "engine/core/MathUtil.h"

namespace game {

void NeedleGauge::UpdateIndicator(float value) {
    engine::Transform* needle = arrow.Get();
    if (!needle) return;
    // With minAngle 20 and maxAngle 220, a value of 0.25 gives 20 + 0.25 * 200 = 70 degrees.
    float angle = minAngle + engine::Mathf::Clamp01(value) * (maxAngle - minAngle);
    needle->SetLocalEulerAngles({0.0f, angle, 0.0f});
}

} // namespace game

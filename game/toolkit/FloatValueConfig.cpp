/*
 * Computes a float for a level and lists the fields that asset loading fills.
 */
#include "game/toolkit/FloatValueConfig.h"

namespace game {

float FloatValueConfig::GetValueForLevel(int level) const {
    // With startValue 10, increasePerLevel 2.5 and addLevel -1, level 3 gives 10 + 2.5 * 2 = 15.
    float l = static_cast<float>(level + addLevel);
    if (useCurve) return startValue + curve.Evaluate(l);
    return startValue + increasePerLevel * l;
}

void FloatValueConfig::Fields(engine::AssetFields& f) {
    f.Field("startValue", startValue);
    f.Field("increasePerLevel", increasePerLevel);
    f.Field("useCurve", useCurve);
    f.Field("curve", curve);
    f.Field("addLevel", addLevel);
}

} // namespace game

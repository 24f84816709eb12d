/*
 * Computes a whole number for a level and lists the fields that asset loading fills.
 */
#include "game/toolkit/IntValueConfig.h"

namespace game {

int IntValueConfig::GetValueForLevel(int level) const {
    int l = level + addLevel;
    // A curve value of 2.9 adds 2 and one of -2.9 adds -2, so startValue 10 gives 12 or 8.
    if (useCurve) return startValue + static_cast<int>(curve.Evaluate(static_cast<float>(l)));
    return startValue + increasePerLevel * l;
}

void IntValueConfig::Fields(engine::AssetFields& f) {
    f.Field("startValue", startValue);
    f.Field("increasePerLevel", increasePerLevel);
    f.Field("useCurve", useCurve);
    f.Field("curve", curve);
    f.Field("addLevel", addLevel);
}

} // namespace game

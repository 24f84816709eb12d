#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"

namespace game {

// A value that grows with a level: linearly, or by a curve over the level. T is the value's
// type; an integer config truncates the curve's value toward zero before adding it.
template <class T> class LevelValueConfig : public engine::DataAsset {
public:
    T startValue = T{};
    T increasePerLevel = T{};
    bool useCurve = false;
    engine::AnimationCurve curve;
    int addLevel = 0;

    T GetValueForLevel(int level) const {
        const int l = level + addLevel;
        if (useCurve) return startValue + static_cast<T>(curve.Evaluate(static_cast<float>(l)));
        return startValue + increasePerLevel * static_cast<T>(l);
    }

    void Fields(engine::AssetFields& f) override {
        f.Field("startValue", startValue);
        f.Field("increasePerLevel", increasePerLevel);
        f.Field("useCurve", useCurve);
        f.Field("curve", curve);
        f.Field("addLevel", addLevel);
    }
};

} // namespace game

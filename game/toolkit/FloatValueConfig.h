#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"

namespace game {

// A value that grows with a level: linearly, or by a curve over the level.
class FloatValueConfig : public engine::DataAsset {
public:
    float startValue = 0.0f;
    float increasePerLevel = 0.0f;
    bool useCurve = false;
    engine::AnimationCurve curve;
    int addLevel = 0;

    float GetValueForLevel(int level) const;

    void Fields(engine::AssetFields& f) override;
};

} // namespace game

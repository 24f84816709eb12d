#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"

namespace game {

// A value that grows with a level: linearly, or by a curve over the level.
class IntValueConfig : public engine::DataAsset {
public:
    int startValue = 0;
    int increasePerLevel = 0;
    bool useCurve = false;
    engine::AnimationCurve curve;
    int addLevel = 0;

    // The curve's value is truncated toward zero before it is added.
    int GetValueForLevel(int level) const;

    void Fields(engine::AssetFields& f) override;
};

} // namespace game

#pragma once

#include "game/toolkit/ValueProcessor.h"

namespace game {

class FloatContainer;

class FloatValueMultiplier : public ValueProcessor<float> {
public:
    float multiplier = 1.0f;

    float ProcessValue(float inputValue) override { return multiplier * inputValue; }
    void SetMultiplier(float multiplierValue) { multiplier = multiplierValue; }
    // Copies the container's current value; later changes of the container are not followed.
    void SetMultiplier(const FloatContainer* multiplierValueContainer);
};

} // namespace game

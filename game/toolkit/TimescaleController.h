#pragma once

#include "engine/core/Component.h"

namespace game {

// The global time scale for developer controls, kept within 0.025 to 10: a value outside is
// ignored, not clamped.
class TimescaleController : public engine::Behaviour {
public:
    static constexpr float kMinTimeScale = 0.025f;
    static constexpr float kMaxTimeScale = 10.0f;

    void SetTimeScale(float timeScale);
    void IncreaseTimeScale(float timeScaleDelta);
    void ResetTimeScale();
};

} // namespace game

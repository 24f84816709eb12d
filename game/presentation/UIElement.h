#pragma once

#include "engine/core/Component.h"

namespace game {

// Base of the heads-up display's pieces: shows or hides its own scene object, so the enable and
// disable notifications of its components run only on a real change.
class UIElement : public engine::Behaviour {
public:
    void Show();
    void Hide();
    // Hides after `delay` seconds of game time; only the latest request counts. The element must
    // be shown when asked, since a hidden object runs no routine; Show does not cancel it.
    void HideWithDelay(float delay);

protected:
    engine::RoutineHandle hideWithDelayRoutine;

private:
    engine::Routine HideAfter(float delay);
};

// The fill of a bar showing `current` out of `maximum`: 0 when there is no maximum, so a bar
// never draws from a NaN.
inline float FillFraction(float current, float maximum) {
    return maximum > 0.0f ? current / maximum : 0.0f;
}

} // namespace game

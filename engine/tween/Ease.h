#pragma once

namespace engine {

// Easing curves for tweens: each maps progress t in [0, 1] to an eased fraction, 0 at 0 and
// exactly 1 at 1. The Back and Elastic families overshoot in between.
enum class Ease {
    Unset, // the tween's default: OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

} // namespace engine

// Fades of widgets and sprites: thin helpers over the generic value tween, kept apart so the
// tween core does not depend on the widgets.
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The target is held raw. It is also the tween's owner, so the module finds it gone before either
// lambda touches it.
template <class C> TweenRef FadeAlpha(C* target, float endAlpha, float duration, float C::*field) {
    if (!target) return {};
    auto start = std::make_shared<float>();
    // The key is cast to Object just as Tween::Key does it, so both give the same address and
    // Kill(target) finds the tween.
    return Tween::Make(
        target, static_cast<const Object*>(target), duration,
        [target, start, field] { *start = target->*field; },
        [target, start, endAlpha, field](float k, bool atEnd) {
            // From 0.2 to 1 at k = 0.5 this writes 0.6; the last step writes endAlpha itself.
            target->*field = atEnd ? endAlpha : *start + (endAlpha - *start) * k;
        });
}

// Writes color.a in place, so a colour change made elsewhere during the fade survives.
template <class C> TweenRef FadeColorAlpha(C* target, float endAlpha, float duration) {
    if (!target) return {};
    auto start = std::make_shared<float>();
    return Tween::Make(
        target, static_cast<const Object*>(target), duration, [target, start] { *start = target->color.a; },
        [target, start, endAlpha](float k, bool atEnd) {
            target->color.a = atEnd ? endAlpha : *start + (endAlpha - *start) * k;
        });
}

} // namespace

TweenRef Tween::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return FadeAlpha(group, endAlpha, duration, &CanvasGroup::alpha);
}

TweenRef Tween::Fade(Graphic* graphic, float endAlpha, float duration) {
    return FadeColorAlpha(graphic, endAlpha, duration);
}

TweenRef Tween::Fade(SpriteRenderer* sprite, float endAlpha, float duration) {
    return FadeColorAlpha(sprite, endAlpha, duration);
}

// Writes all channels, alpha included. If a Fade runs on the same graphic, both set the alpha and
// the one made later wins, as tweens step in list order.
TweenRef Tween::ColorTo(Graphic* graphic, const Color& end, float duration) {
    if (!graphic) return {};
    auto start = std::make_shared<Color>();
    return Make(
        graphic, static_cast<const Object*>(graphic), duration, [graphic, start] { *start = graphic->color; },
        [graphic, start, end](float k, bool atEnd) {
            graphic->color = atEnd ? end : *start + (end - *start) * k;
        });
}

} // namespace engine

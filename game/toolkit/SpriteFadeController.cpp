/*
 * Both public fades go through Fade, which does nothing without a sprite.
 */
#include "game/toolkit/SpriteFadeController.h"

#include "engine/tween/Tween.h"

namespace game {

void SpriteFadeController::OnEnable() {
    if (fadeInOnEnable) FadeIn();
}

void SpriteFadeController::FadeIn() {
    Fade(0.0f, 1.0f, fadeInTime, fadeInEase);
}

void SpriteFadeController::FadeOut() {
    Fade(1.0f, 0.0f, fadeOutTime, fadeOutEase);
}

void SpriteFadeController::Fade(float from, float to, float time, engine::Ease ease) {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    // The old tween must stop before the alpha is set, or two tweens would write the same value. A
    // FadeIn called at alpha 0.4 jumps to 0 first.
    engine::Tween::Kill(sprite);
    sprite->color.a = from;
    engine::Tween::Fade(sprite, to, time)->SetEase(ease);
}

} // namespace game

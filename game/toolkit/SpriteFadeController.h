#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"

namespace game {

// Fades a sprite's alpha in or out (colour channels untouched). A new fade stops the running
// one without completing it and starts from full transparency or full opacity.
class SpriteFadeController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    engine::Ease fadeInEase = engine::Ease::Linear;
    engine::Ease fadeOutEase = engine::Ease::Linear;
    bool fadeInOnEnable = false;

    void FadeIn();
    void FadeOut();

    void OnEnable() override;

private:
    void Fade(float from, float to, float time, engine::Ease ease);
};

} // namespace game

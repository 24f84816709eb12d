/*
 * Shows the scene's sky through one material, blended_, which is handed to RenderSettings on
 * enable and rewritten in place from then on. BlendToSkybox stores the current look in from_ and
 * resets progress_; Update advances progress_ and Apply mixes from_ with the target's colours.
 * SetSkybox copies a list entry outright and ends a running blend.
 */
#include "engine/render/SkyboxBlender.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

#include <glm/common.hpp>

namespace engine {

void SkyboxBlender::Awake() {
    blended_->name = "Blended Skybox";
}

void SkyboxBlender::OnEnable() {
    // shown_ is not cleared on disable, so enabling again brings back blended_ as it was left,
    // with a running blend still pending.
    if (!shown_) {
        // Take over the scene's sky as it is, or the initial one of the list.
        if (Material* current = RenderSettings::skybox(); current && current != blended_.get()) {
            blended_->CopyValuesFrom(*current);
            shown_ = true;
            // This is -1 when the scene's sky is not in the list; its look has been copied all the
            // same.
            target_ = IndexOf(current);
        } else if (initialIndex >= 0 && initialIndex < static_cast<int>(skyboxMaterials.size()) &&
                   skyboxMaterials[static_cast<std::size_t>(initialIndex)]) {
            SetSkybox(initialIndex);
        }
    }
    RenderSettings::SetSkybox(blended_.get());
}

void SkyboxBlender::OnDisable() {
    // A sky that something else has set in the meantime is left alone.
    if (RenderSettings::skybox() == blended_.get()) RenderSettings::SetSkybox(nullptr);
}

int SkyboxBlender::IndexOf(const Material* sky) const {
    if (!sky) return -1;
    for (std::size_t i = 0; i < skyboxMaterials.size(); ++i)
        if (skyboxMaterials[i] == sky) return static_cast<int>(i);
    return -1;
}

void SkyboxBlender::BlendToSkybox(int index) {
    if (index < 0 || index >= static_cast<int>(skyboxMaterials.size()) ||
        !skyboxMaterials[static_cast<std::size_t>(index)]) {
        Log::Warning("SkyboxBlender: no sky at index " + std::to_string(index), this);
        return;
    }
    if (!shown_ || blendSpeed <= 0.0f) {
        SetSkybox(index);
        return;
    }
    // The start needs its own copy because Apply overwrites blended_. Interrupting a blend at 0.4
    // makes that 40% mix the new start, so the colours do not jump.
    from_.CopyValuesFrom(*blended_);
    target_ = index;
    progress_ = 0.0f;
    blending_ = true;
}

void SkyboxBlender::SetSkybox(int index) {
    if (index < 0 || index >= static_cast<int>(skyboxMaterials.size()) ||
        !skyboxMaterials[static_cast<std::size_t>(index)]) {
        Log::Warning("SkyboxBlender: no sky at index " + std::to_string(index), this);
        return;
    }
    target_ = index;
    blended_->CopyValuesFrom(*skyboxMaterials[static_cast<std::size_t>(index)]);
    blending_ = false;
    progress_ = 1.0f;
    shown_ = true;
}

void SkyboxBlender::CancelBlend() {
    blending_ = false;
}

void SkyboxBlender::Update() {
    // The list is often filled after the component was added: show the initial sky then.
    if (!shown_ && initialIndex >= 0 && initialIndex < static_cast<int>(skyboxMaterials.size()) &&
        skyboxMaterials[static_cast<std::size_t>(initialIndex)])
        SetSkybox(initialIndex);
    if (!blending_) return;
    // At blendSpeed 0.5 and 0.02 s per frame this adds 0.01, so a full blend takes 100 frames, or
    // 2 seconds.
    progress_ += blendSpeed * Time::deltaTime();
    // Frame deltas summed in floats fall a hair short of the full time; end on time anyway.
    if (progress_ > 1.0f - 1e-4f) progress_ = 1.0f;
    Apply();
    if (progress_ >= 1.0f) blending_ = false;
}

void SkyboxBlender::Apply() {
    const Material* to = target_ >= 0 && target_ < static_cast<int>(skyboxMaterials.size())
                             ? skyboxMaterials[static_cast<std::size_t>(target_)]
                             : nullptr;
    if (!to) {
        // The list changed under a running blend: stop where we are.
        blending_ = false;
        return;
    }
    float t = progress_;
    // Mixing from the fixed from_ rather than last frame's result keeps the blend linear and stops
    // rounding errors from piling up.
    blended_->color = Color::LerpUnclamped(from_.color, to->color, t);
    blended_->skyTopColor = Color::LerpUnclamped(from_.skyTopColor, to->skyTopColor, t);
    blended_->skyHorizonColor = Color::LerpUnclamped(from_.skyHorizonColor, to->skyHorizonColor, t);
    blended_->skyBottomColor = Color::LerpUnclamped(from_.skyBottomColor, to->skyBottomColor, t);
}

} // namespace engine

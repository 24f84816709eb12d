#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

// Blends the scene's sky between the gradient skies of a list. While enabled it owns the
// sky: RenderSettings::skybox() is its blended material. A blend moves from the sky as it
// looks now (mid-blend included) to the target at `blendSpeed` of the way per second of game
// time; cancelling leaves the sky where it is. Works the same headless.
class SkyboxBlender : public Component {
public:
    std::vector<Material*> skyboxMaterials;
    float blendSpeed = 0.5f; // fraction of a full blend per second; 0 or less switches at once
    // Shown when the blender first takes the sky, if the sky was not set before.
    int initialIndex = 0;

    // Starts a blend to the sky at `index` (out of range: logged and ignored).
    void BlendToSkybox(int index);
    // Shows the sky at `index` at once.
    void SetSkybox(int index);
    void CancelBlend();

    bool isBlending() const { return blending_; }
    // 0 at the start of a blend, 1 once it ends.
    float blendProgress() const { return progress_; }
    // The list index being blended to (or last reached); -1 before any.
    int targetIndex() const { return target_; }
    // Index of a material in the list, -1 when absent.
    int IndexOf(const Material* sky) const;

    // The sky as it looks now.
    const Material& blendedSkybox() const { return *blended_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();
    std::unique_ptr<Material> blended_ = std::make_unique<Material>();
    Material from_;
    bool blending_ = false;
    bool shown_ = false;
    float progress_ = 1.0f;
    int target_ = -1;
};

} // namespace engine

#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/toolkit/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

class PlayerController;
class ViewSetup;

// Applies the camera part of a view setup: re-hangs the camera rig under the setup's parent and
// eases it to its local place and turn, and locks or frees the look. A voted switch, on unless
// voted off.
class PlayerRotationController : public AToggleableEnabled {
public:
    engine::Ref<PlayerController> playerController;
    // The camera rig (the views hang under it).
    TransformRef cameraRotationTransform;
    // Seconds of each eased move and turn.
    float transitionsTime = 0.4f;

    void ApplyViewSetupData(const ViewSetup& viewSetup);
    void SetLockedState(bool locked);
    // Carried for the editor; they do nothing.
    void SetCameraLimitsActive(bool active) { (void)active; }
    void SetCameraRotationLimit(const glm::vec3& limits) { (void)limits; }
};

} // namespace game

#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace game {

// One way of viewing the player: its virtual camera, what the player camera draws, how far the
// view ray reaches, what is shown only in this mode, and whether death plays the old "die"
// animation.
class CameraModeConfig : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> VirtualCamera;
    engine::LayerMask CameraCullingMask = -1;
    float InteractionRayLength = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> ShowWhenActive;
    bool UseLegacyDeathAnimation = false;
};

} // namespace game

/*
 * Carries out a view setup in a fixed order: parent, scale and move first, then the turn, then the
 * look lock. Each of the first two parts depends on its own flag in the setup and on a rig being
 * present.
 */
#include "game/player/PlayerRotationController.h"

#include "game/player/PlayerController.h"
#include "game/presentation/ViewSetup.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void PlayerRotationController::ApplyViewSetupData(const ViewSetup& viewSetup) {
    engine::Transform* rig = cameraRotationTransform.Get();
    if (rig && viewSetup.GetChangeParent()) {
        engine::Transform* parent = viewSetup.GetParent();
        rig->SetParent(parent, true);
        // The rig keeps unit scale in the world whatever its new parent's.
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        auto reciprocal = [](float s) { return s != 0.0f ? 1.0f / s : 1.0f; };
        // Under a parent of world scale 2 the rig gets 0.5, and 2 x 0.5 is 1. An axis of scale 0
        // takes 1, which avoids a division by zero.
        rig->SetLocalScale({reciprocal(parentScale.x), reciprocal(parentScale.y), reciprocal(parentScale.z)});
        // Ends the rig's running tweens before the new ones start; placed after them, it would end
        // those too.
        engine::Tween::Kill(rig);
        engine::Tween::LocalMove(rig, viewSetup.GetLocalPosition(), transitionsTime);
    }
    if (rig && viewSetup.GetChangeRotation()) engine::Tween::LocalRotate(rig, viewSetup.GetLocalRotation(), transitionsTime);
    // Applied even without a rig, and whichever change flags are set.
    SetLockedState(viewSetup.GetCameraLocked());
}

void PlayerRotationController::SetLockedState(bool locked) {
    if (PlayerController* controller = playerController.Get()) controller->SetIsLookLocked(locked);
}

} // namespace game

#pragma once

#include "Dravik/DevTools/AToggleable/AToggleableEnabled.h"
#include "Dravik/InteractionSystem/PlayerCrosshair.h"
#include "Dravik/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

class GrabbableObject;

// The player's hands for rigid-body loot: grabbing, dragging and welding onto the locomotive.
// A voted switch, on unless voted off. The controller starts a grab with TryGrab and asks for a
// release by clearing isGrabbing; the held object is let go in the grabber's next frame step.
// Dragging, welding and the touch-button prompts arrive with the grabbable objects.
class ObjectGrabber : public AToggleableEnabled {
public:
    engine::Ref<PlayerCrosshair> playerCrosshair;
    // The point in front of the view; its forward axis is the pull direction.
    TransformRef grabToPoint;
    float grabDragSpeed = 5.0f;
    float fromInitialPointDragSpeed = 5.0f;
    float slowDownRotationForce = 5.0f;
    bool drawGizmos = false;
    // A grab is in progress; cleared to ask for a release.
    bool isGrabbing = false;
    engine::Ref<GrabbableObject> grabbableObject;
    float grabDistance = 0.0f;
    glm::vec3 startGrabbingPoint{0.0f};

    // Grabs the grabbable under the crosshair. Called from the controller's input sampling.
    // Virtual so that the grab behaviour can be swapped (and observed) without the controller
    // knowing.
    virtual void TryGrab();
    void Release() { isGrabbing = false; }
    GrabbableObject* GetGrabbableObject() const { return grabbableObject.Get(); }

protected:
    // Switched off: any grab is let go at the next frame step.
    void OnStateChanged(bool isEnabledNewState) override;
};

} // namespace game

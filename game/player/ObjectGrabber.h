#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/toolkit/TransformRef.h"

#include <glm/vec3.hpp>

namespace game {

class GrabbableObject;
class MobileControl;
class PlayerController;

// The player's hands for rigid-body loot: grabbing, dragging and welding onto the locomotive.
// A voted switch, on unless voted off. The controller starts a grab with TryGrab and asks for a
// release by clearing isGrabbing; the held object is let go in the grabber's next frame step.
//
// Each frame (Update, whether switched on or not, and only while a touch-button set exists) it
// pulls the held object toward the point grabDistance in front of grabToPoint (or turns a
// static rotator so the grabbed point follows the view), welds it (or the ready members of its
// hub) on the weld input once it touches the train, unwelds a welded object pointed at while
// nothing is held, and shows the grab, release and weld touch buttons that apply.
class ObjectGrabber : public AToggleableEnabled {
public:
    engine::Ref<PlayerCrosshair> playerCrosshair;
    // The point in front of the view; its forward axis is the pull direction.
    TransformRef grabToPoint;
    // Gain of the pull, and its speed cap relative to what carries the player: on a moving
    // train the train's velocity is added, so the held object keeps up with the hands (on the
    // ground that is nothing, and the pull never exceeds this speed).
    float grabDragSpeed = 5.0f;
    float fromInitialPointDragSpeed = 5.0f;
    float slowDownRotationForce = 5.0f;
    bool drawGizmos = false;
    // A grab is in progress; cleared to ask for a release.
    bool isGrabbing = false;
    engine::Ref<GrabbableObject> grabbableObject;
    float grabDistance = 0.0f;
    // The grabbed point in the local space of the object's body transform.
    glm::vec3 startGrabbingPoint{0.0f};
    // Whose weld flag is read; the controller on this object or a parent when left empty.
    engine::Ref<PlayerController> playerController;

    // Grabs the grabbable under the crosshair. Called from the controller's input sampling.
    // Virtual so that the grab behaviour can be swapped (and observed) without the controller
    // knowing.
    virtual void TryGrab();
    void Release() { isGrabbing = false; }
    GrabbableObject* GetGrabbableObject() const { return grabbableObject.Get(); }
    // Lets go of the held object at once and forgets it; nothing when nothing is held.
    void ClearGrabbableObject();

    void Awake() override;
    void Update() override;

protected:
    // Switched off: any grab is let go at the next frame step.
    void OnStateChanged(bool isEnabledNewState) override;

private:
    bool WeldPressed() const;
    // What the player is carried with (the train's velocity on board), zero on the ground.
    glm::vec3 CarrierVelocity() const;
    void PullStep(GrabbableObject& held, float dt);
    void TurnStep(GrabbableObject& held, float dt);
    glm::vec3 GrabTarget() const;
    void UpdateHolding(MobileControl& buttons);
    void UpdatePointing(MobileControl& buttons);
};

} // namespace game

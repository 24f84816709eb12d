#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

#include <glm/vec3.hpp>

namespace game {

class InteractableObject;
class ObjectGrabber;

// The player's second pointing ray, cast in every physics step from the camera: it outlines the
// InteractableObject it meets and forgets the one it left. While the hands hold something, or the
// object met is switched off, the highlight stays where it was. Tools ask it where the player
// looks (GetRaycastPoint).
class PlayerInteract : public engine::Behaviour {
public:
    // The highlighter created last; never cleared (reads none once destroyed).
    static PlayerInteract* Instance() { return instance_.Get(); }

    // Where the ray starts; it runs along this transform's forward axis.
    TransformRef cam;
    float rayDistance = 2.5f;
    engine::Ref<ObjectGrabber> grabber;
    engine::LayerMask layerMask = -1;

    // The outlined object, or none (a destroyed one reads as none).
    InteractableObject* PointedObject() const { return pointedObject_.Get(); }

    // Hides the outline of the pointed object, if any, and forgets it.
    void ResetHighlightObject();
    // The first hit within rayDistance on the default ray-cast layers, or the point two units
    // ahead of the camera when nothing is hit (zero without a camera).
    glm::vec3 GetRaycastPoint() const;
    // Uses the pointed object, if any.
    void Interact();

    void Awake() override;
    void FixedUpdate() override;

private:
    static inline engine::Ref<PlayerInteract> instance_;
    engine::Ref<InteractableObject> pointedObject_;
};

} // namespace game

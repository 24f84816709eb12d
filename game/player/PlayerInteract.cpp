/*
 * The pointed object is the state the methods share: FixedUpdate sets or clears it from its ray,
 * and Interact uses whatever it holds at the time of the call. GetRaycastPoint casts a ray of its
 * own and leaves that object alone.
 */
#include "game/player/PlayerInteract.h"

#include "game/interaction/InteractableObject.h"
#include "game/player/ObjectGrabber.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
// Where a tool aims when the player looks at nothing near.
constexpr float kMissDistance = 2.0f;
} // namespace

void PlayerInteract::Awake() { instance_.Reset(this); }

void PlayerInteract::ResetHighlightObject() {
    if (InteractableObject* pointed = pointedObject_.Get()) pointed->HideOutline();
    pointedObject_.Reset();
}

glm::vec3 PlayerInteract::GetRaycastPoint() const {
    engine::Transform* origin = cam.Get();
    if (!origin) return glm::vec3(0.0f);
    engine::RaycastHit hit;
    // This ray ignores layerMask, so the aim point need not lie on the outlined object. With the
    // default rayDistance of 2.5, a hit may also be farther away than the miss point at 2.
    if (engine::Physics::Raycast(origin->position(), origin->forward(), hit, rayDistance,
                                 engine::Physics::DefaultRaycastLayers))
        return hit.point;
    return origin->position() + origin->forward() * kMissDistance;
}

void PlayerInteract::Interact() {
    if (InteractableObject* pointed = pointedObject_.Get()) pointed->Interact();
}

void PlayerInteract::FixedUpdate() {
    engine::Transform* origin = cam.Get();
    if (!origin) return;
    engine::RaycastHit hit;
    InteractableObject* met = nullptr;
    if (engine::Physics::Raycast(origin->position(), origin->forward(), hit, rayDistance, layerMask))
        if (engine::GameObject* go = hit.gameObject()) met = go->GetComponent<InteractableObject>();
    // A hit on an object that has no InteractableObject itself counts the same as hitting nothing.
    if (!met) {
        ResetHighlightObject();
        return;
    }
    // Comes before the Interactable test, so an object switched off while outlined keeps its
    // outline until the ray leaves it.
    if (met == pointedObject_.Get()) return;
    const ObjectGrabber* hands = grabber.Get();
    if (!met->Interactable || (hands && hands->GetGrabbableObject())) return;
    if (InteractableObject* previous = pointedObject_.Get()) previous->HideOutline();
    pointedObject_.Reset(met);
    met->ShowOutline();
}

} // namespace game

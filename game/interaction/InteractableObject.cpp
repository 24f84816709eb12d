/*
 * Fills in a missing outline, puts the object on its layer and passes a use on to the OnInteract
 * listeners.
 */
#include "game/interaction/InteractableObject.h"

#include "game/interaction/ObjectData.h"
#include "game/player/PlayerInteract.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace game {

void InteractableObject::Awake() {
    if (!outline) outline.Reset(gameObject()->GetComponent<engine::Outline>());
}

void InteractableObject::Start() {
    gameObject()->SetLayer(engine::LayerMask::NameToLayer("Interactable"));
}

void InteractableObject::Interact() {
    // Done before the event because a listener may destroy this object; nothing here touches it
    // after Invoke.
    if (PlayerInteract* highlighter = PlayerInteract::Instance()) highlighter->ResetHighlightObject();
    OnInteract.Invoke();
}

std::string InteractableObject::GetName() const { return objectData ? objectData->ID() : std::string(); }

void InteractableObject::SetOutline(bool on) {
    if (engine::Outline* target = outline.Get()) target->SetEnabled(on);
}

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Outline.h"

#include <string>

namespace game {

class ObjectData;

// A light usable object: the player's highlighter (PlayerInteract) outlines it while pointed at
// and calls Interact when it is used. It owns its outline: the highlighter switches it through
// ShowOutline and HideOutline, so no other highlighter may name the same outline.
class InteractableObject : public engine::Behaviour {
public:
    InteractableObject() { SetFramePhases(0); }

    // The highlighter skips objects whose flag is off.
    bool Interactable = true;
    // Raised by Interact, after the highlight has been dropped. Listeners may destroy the object.
    engine::Event<> OnInteract;
    ObjectData* objectData = nullptr;
    // Looked up on this object at creation when left empty.
    engine::Ref<engine::Outline> outline;

    ObjectData* GetObjectData() const { return objectData; }

    void Awake() override;
    // Moves the object to the layer "Interactable" (only now, not at creation).
    void Start() override;
    // Drops the highlighter's highlight, then raises OnInteract. Works without a highlighter.
    virtual void Interact();
    void OnDestroy() override {}
    // The `id` of its record; empty without one.
    virtual std::string GetName() const;

    void Activate() { Interactable = true; }
    void Deactivate() { Interactable = false; }
    void ShowOutline() { SetOutline(true); }
    void HideOutline() { SetOutline(false); }

private:
    void SetOutline(bool on);
};

} // namespace game

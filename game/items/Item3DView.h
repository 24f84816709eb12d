#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/vec3.hpp>

namespace game {

// Where a hand view sits under its parent: local position, Euler angles in degrees, and the
// scale it ends up with in the world.
struct Item3DViewOrientation {
    glm::vec3 LocalPosition{0.0f};
    glm::vec3 LocalRotation{0.0f};
    glm::vec3 LocalScale{1.0f};

    void CopyConfigFrom(const Item3DViewOrientation& other) { *this = other; }
};

// The root component of a hand-view template: the model shown while its kind is held, placed by
// the hand model (CurrentItem3DView) in first or third person. Derived views redraw from the
// held stack in OnViewUpdated. The hand tools on a view (the revolver, the shovel) join the
// player's hands with it and leave when it goes.
class Item3DView : public engine::Behaviour {
public:
    // Raised after each refresh with the held stack (the revolver listens).
    engine::Event<ItemsVolume*> OnViewUpdatedEvent;

    Item3DViewOrientation FirstPersonOrientation;
    Item3DViewOrientation ThirdPersonOrientation;
    // Third person: parent to the hand, else to the player's body.
    bool InHandWhileInThirdPerson = true;
    bool UseRightArmRigging = false;
    TransformRef RightHandFollow;
    bool UseLeftArmRigging = false;
    TransformRef LeftHandFollow;

    bool ThisInstanceIsForThirdPerson() const { return _thisInstanceIsForThirdPerson; }
    void SetThisInstanceIsForThirdPerson(bool value) { _thisInstanceIsForThirdPerson = value; }

    // The refresh hook; the base does nothing.
    virtual void OnViewUpdated(ItemsVolume* items) { (void)items; }
    // OnViewUpdated, then OnViewUpdatedEvent.
    void UpdateView(ItemsVolume* items);
    // Authoring action.
    void CopyFirstPersonOrientationToThirdPerson() { ThirdPersonOrientation.CopyConfigFrom(FirstPersonOrientation); }

    void Awake() override;
    void OnDestroy() override;

private:
    bool _thisInstanceIsForThirdPerson = false;
};

} // namespace game

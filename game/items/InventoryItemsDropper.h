#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/items/inventory/ItemsVolume.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

#include <memory>

namespace game {

class ItemInstance;
class WorldItemObject;

// Puts items down at a point (the player's feet, the armour stand, the lucky wheel), or throws
// them along a direction. At its creation it checks that the last-resort template
// "DefaultWorldItemObject" exists, and CanDrop lets an inventory ask before it takes a unit out,
// so a drop never removes a unit it cannot place.
class InventoryItemsDropper : public engine::Behaviour {
public:
    // Where dropped objects appear (this object when none).
    TransformRef dropPosition;
    // For kinds without their own world template.
    engine::TemplateRef defaultItemPrefab;
    // Its forward direction is the throw direction (this object's when none).
    TransformRef itemThrowDirection;
    // Size of the throw impulse.
    float itemThrowForce = 0.0f;

    // One world object holding the instance, at the drop point with no rotation; a thrown one
    // gets an impulse when its template has a body. None when no object could be made.
    WorldItemObject* Drop(const std::shared_ptr<ItemInstance>& itemInstance, bool throwItem);
    // One world object per unit of the stack, all holding its one instance.
    void Drop(const ItemsVolumePtr& itemsVolume, bool throwItem);
    // Whether Drop would find a template for the instance.
    bool CanDrop(const ItemInstance* itemInstance) const;

    void Awake() override;
};

} // namespace game

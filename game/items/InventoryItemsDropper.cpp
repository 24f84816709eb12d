/*
 * Turns item instances into world objects through WorldItemsFactory, with an optional throw. The
 * stack overload calls the single one once per unit, and CanDrop passes the factory the same
 * fallback template as Drop does, so question and action rest on the same inputs.
 */
#include "game/items/InventoryItemsDropper.h"

#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void InventoryItemsDropper::Awake() {
    if (!engine::Templates::Exists(WorldItemsFactory::kDefaultTemplate))
        engine::Log::Error(
            std::string("The world item template '") + WorldItemsFactory::kDefaultTemplate +
                "' is not registered: items of kinds without their own template cannot be dropped",
            this);
}

bool InventoryItemsDropper::CanDrop(const ItemInstance* itemInstance) const {
    return itemInstance && WorldItemsFactory::CanCreateFor(itemInstance, defaultItemPrefab);
}

WorldItemObject* InventoryItemsDropper::Drop(const std::shared_ptr<ItemInstance>& itemInstance,
                                             bool throwItem) {
    engine::Transform* at = dropPosition.Get();
    if (!at) at = transform();
    WorldItemObject* item = WorldItemsFactory::CreateFor(
        itemInstance, at->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), defaultItemPrefab);
    if (!item) return nullptr;
    if (throwItem)
        if (engine::Rigidbody* body = item->GetPhysicsBody()) {
            engine::Transform* along = itemThrowDirection.Get();
            if (!along) along = transform();
            // An impulse changes velocity by its size divided by the mass: 10 on a body of mass 2
            // adds a speed of 5, so heavier items fly less far.
            body->AddForce(along->forward() * itemThrowForce, engine::ForceMode::Impulse);
        }
    return item;
}

// The stack is only read: dropping 3 units leaves its count at 3, and taking them out is up to the
// caller.
void InventoryItemsDropper::Drop(const ItemsVolumePtr& itemsVolume, bool throwItem) {
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(itemsVolume)) return;
    for (int i = 0; i < itemsVolume->Count(); ++i)
        Drop(itemsVolume->ItemInstance(), throwItem);
}

} // namespace game

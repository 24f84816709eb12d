/*
 * Turns each chosen item kind into a world item at its point, then parents it, marks it with the
 * enclosing section and, if asked, throws it.
 */
#include "game/world/ItemConfigsSpawner.h"

#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "game/world/LevelSection.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ItemConfigsSpawner::Awake() {
    // Runs before the base Awake, so that anything placed from there already finds its parent.
    OnValidate();
    PreciseSpawnerBase<ItemConfig*>::Awake();
}

void ItemConfigsSpawner::Reset() {
    itemsParent = transform();
}

void ItemConfigsSpawner::OnValidate() {
    // Fills only an unset parent, while Reset overwrites an authored one.
    if (!itemsParent) itemsParent = transform();
}

bool ItemConfigsSpawner::InstantiateTargetAtPoint(ItemConfig* target, engine::Transform* point) {
    WorldItemObject* item =
        WorldItemsFactory::CreateFor(target->CreateInstance(), point->position(), point->rotation());
    if (!item) return false; // the factory said why; nothing to parent, throw or announce

    item->transform()->SetParent(itemsParent.Get(), true);
    // Searched upwards from the spawner, not the item, so an itemsParent outside the section does
    // not lose the marker.
    if (LevelSection* section = GetComponentInParent<LevelSection>(true))
        item->SetSpawnedBySection(section->gameObject());

    if (throwItemOnSpawn) {
        engine::Transform* direction = throwDirectionTransform.Get();
        engine::Rigidbody* body = item->GetPhysicsBody();
        if (direction && body)
            body->AddForce(throwItemForce * direction->forward(), engine::ForceMode::Impulse);
    }
    return true;
}

} // namespace game

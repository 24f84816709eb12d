#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/items/ItemConfig.h"
#include "game/world/PreciseSpawnerBase.h"

namespace game {

// A precise spawner of item kinds: each placed target is a world item of a new instance, at its
// point's world pose, under itemsParent, optionally thrown along throwDirectionTransform.
// Items laid inside a track section carry the section as their spawn marker, so they are not
// stored while they lie untouched in a live section.
class ItemConfigsSpawner : public PreciseSpawnerBase<ItemConfig*> {
public:
    // Unset: this spawner's own transform.
    TransformRef itemsParent;
    bool throwItemOnSpawn = false;
    float throwItemForce = 0.0f;
    TransformRef throwDirectionTransform;

    void Awake() override;
    // Editor hooks: itemsParent defaults to the spawner itself.
    void Reset();
    void OnValidate();

    bool InstantiateTargetAtPoint(ItemConfig* target, engine::Transform* point) override;
};

} // namespace game

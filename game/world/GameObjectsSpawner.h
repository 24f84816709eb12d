#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/world/PreciseSpawnerBase.h"
#include "engine/core/Templates.h"

namespace game {

// A precise spawner of scene-object templates (houses of a town, loot objects, props): each at
// its point's world pose, under spawnParent when setParent is set, else at the scene root.
class GameObjectsSpawner : public PreciseSpawnerBase<engine::TemplateRef> {
public:
    bool setParent = false;
    TransformRef spawnParent;

    bool InstantiateTargetAtPoint(engine::TemplateRef target, engine::Transform* point) override;
};

} // namespace game

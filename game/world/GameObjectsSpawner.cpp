#include "game/world/GameObjectsSpawner.h"

#include "engine/core/GameObject.h"

namespace game {

bool GameObjectsSpawner::InstantiateTargetAtPoint(engine::TemplateRef target, engine::Transform* point) {
    // Built under its parent at the world pose: the same as placing it and re-parenting with the
    // world pose kept, without moving a fresh body twice.
    engine::Transform* parent = setParent ? spawnParent.Get() : nullptr;
    return engine::Templates::Instantiate(target.name, point->position(), point->rotation(), parent) !=
           nullptr;
}

} // namespace game

#pragma once

#include "engine/core/GameObject.h"
#include "game/toolkit/TakeReturnPool.h"

namespace game {

// Placed objects lent and taken back. A transform lives inside its object here, so the pool
// holds the objects; each made for the pool is switched off when disableOnSpawn is set, on
// otherwise, once it is on the free stack.
class TransformsTakeReturnPool : public TakeReturnPool<engine::GameObject> {
public:
    bool disableOnSpawn = false;

protected:
    void OnObjectAddedToPool(engine::GameObject* poolObject) override;
};

} // namespace game

/*
 * The base pool's own step runs first, then the added object's active state is set from
 * disableOnSpawn.
 */
#include "game/presentation/TransformsTakeReturnPool.h"

namespace game {

void TransformsTakeReturnPool::OnObjectAddedToPool(engine::GameObject* poolObject) {
    TakeReturnPool<engine::GameObject>::OnObjectAddedToPool(poolObject);
    poolObject->SetActive(!disableOnSpawn);
}

} // namespace game

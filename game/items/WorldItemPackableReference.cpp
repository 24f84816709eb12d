/*
 * Forwards each packing call to the world item that worldItemObject refers to, and answers null
 * when the reference yields none, so a caller has to check the result before using it.
 */
#include "game/items/WorldItemPackableReference.h"

#include "game/items/WorldItemObject.h"

namespace game {

std::shared_ptr<ItemInstance> WorldItemPackableReference::GetPackItemInstance() {
    WorldItemObject* item = worldItemObject.Get();
    return item ? item->GetPackItemInstance() : nullptr;
}

engine::GameObject* WorldItemPackableReference::GetDestroyOnPackTarget() {
    WorldItemObject* item = worldItemObject.Get();
    return item ? item->GetDestroyOnPackTarget() : nullptr;
}

std::shared_ptr<ItemInstance> WorldItemPackableReference::TakeForPacking() {
    WorldItemObject* item = worldItemObject.Get();
    return item ? item->TakeForPacking() : nullptr;
}

} // namespace game

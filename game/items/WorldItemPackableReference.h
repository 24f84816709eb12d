#pragma once

#include "game/items/IPackableItem.h"
#include "engine/core/Component.h"

namespace game {

class WorldItemObject;

// Lets a child collider of a world item be packed: it answers with that world item.
class WorldItemPackableReference : public engine::Behaviour, public IPackableItem {
public:
    engine::Ref<WorldItemObject> worldItemObject;

    std::shared_ptr<ItemInstance> GetPackItemInstance() override;
    engine::GameObject* GetDestroyOnPackTarget() override;
    std::shared_ptr<ItemInstance> TakeForPacking();
};

} // namespace game

#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

class ItemInstance;

// A world object that can be packed into a carried bag: what goes into the bag, and which
// object disappears once it is packed.
class IPackableItem {
public:
    virtual ~IPackableItem() = default;
    virtual std::shared_ptr<ItemInstance> GetPackItemInstance() = 0;
    virtual engine::GameObject* GetDestroyOnPackTarget() = 0;
};

} // namespace game

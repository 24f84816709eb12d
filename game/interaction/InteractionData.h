#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace game {

class ItemInstance;

// What every executed interaction carries, by value: the item of the player's held stack at
// that moment (or none), and the scaled pointer movement of the frame for the hold-to style
// (the zero vector for the other styles).
struct InteractionData {
    std::shared_ptr<ItemInstance> InteractionItem;
    glm::vec3 MouseDelta{0.0f};

    InteractionData() = default;
    InteractionData(std::shared_ptr<ItemInstance> item, glm::vec3 mouseDelta)
        : InteractionItem(std::move(item)), MouseDelta(mouseDelta) {}
};

} // namespace game

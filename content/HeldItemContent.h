#pragma once

namespace engine {
class GameObject;
}
namespace game {
class Player;
}

namespace content {

// Registers a hand-view template for every item kind that names one, from the kind's look:
// its shape at hand size, ammunition as a small crate with one round per unit carried, the bag
// with its "{0}/{1}" fill text.
void RegisterHandViewTemplates();

// The held item's screen parts on the inventory canvas: the hot-bar selection over `bar`'s
// grid, the held item's name above it, the throw-possible icon beside it, and the touch buttons
// to throw and drop.
void BuildHeldItemUi(engine::GameObject& canvas, engine::GameObject& bar, game::Player* player);

} // namespace content

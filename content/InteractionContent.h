#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class TextMeshPro;
}
namespace game {
class Interactive;
class Player;
} // namespace game

namespace content {

// Counts the executed interactions of one Interactive and shows the count on a label.
class InteractionCounter : public engine::Behaviour {
public:
    engine::Ref<game::Interactive> interactive;
    engine::Ref<engine::TextMeshPro> label;
    // "{0}" is replaced by the count.
    std::string caption = "{0}";

    int count() const { return count_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Count();
    void Refresh();
    int count_ = 0;
};

// The "Game" scene's interaction: the interact input (E, the touch-controls button
// "Interact" and an on-screen button in touch mode), the router with its four style handlers,
// the progress fills and the "usable" mark on a canvas, all wired to the player's possibility
// provider; and a few usable objects in front of the player: a crate that counts single
// clicks, a valve that must be held for a moment, a pump worked by fast presses.
void BuildInteraction(game::Player* player);

} // namespace content

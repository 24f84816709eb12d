#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}
namespace game {
class Player;
}

namespace content {

// Registers the "Player" template: capsule body, controller, health, hands, head pivots with
// two camera modes (first person and a view from behind), the view ray and the interaction
// possibility provider.
void RegisterPlayerTemplate();

// Builds the player at `position`, facing `yawDegrees`, and wires it to the scene's main camera
// object (given a Camera if it has none): the camera rig drives that camera from the player's
// active camera mode, and the view ray starts from it.
game::Player* PlacePlayer(engine::GameObject* mainCamera, const glm::vec3& position, float yawDegrees);

} // namespace content

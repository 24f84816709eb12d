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

// Script commands of the player (see content/ScriptCommands.h), all through the mouse:
//   look YAW PITCH     turn the view by degrees (positive yaw turns right, positive pitch looks
//                      down, as the controller counts them), as one frame's mouse movement
//   aim NAME           turn the view, over as many frames of mouse movement as it takes (at most
//   aim X Y Z          120), until the view ray points at the object NAME (its origin) or the point
// States: grounded; holding [NAME] (the hands hold NAME, or anything); pointing [NAME] (the view
// ray within reach lands on NAME or a child of it, or on anything); welded NAME and
// ready-to-weld NAME (a grabbable object). Value: range NAME or range X Y Z (metres from the
// player's feet to NAME or the point, across the ground). Reports: player ("X Y Z yaw Y pitch
// P"), pointing and holding (the object's name or "none").
void RegisterPlayerScriptCommands();

} // namespace content

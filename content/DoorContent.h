#pragma once

#include "engine/core/MathUtil.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine
namespace game {
class DefaultDoor;
}

namespace content {

// How a hinged leaf is built: its size, its coat, which edge its hinge is on and whether E
// swings it (a vault door opens only by its lock).
struct DoorLeaf {
    glm::vec3 size{1.0f, 2.0f, 0.06f};
    engine::Material* coat = nullptr;
    // The hinge on the left edge (seen from the front), the leaf reaching along +X; else on the
    // right, reaching along -X.
    bool hingeOnLeft = true;
    bool interactive = true;
    float degreesPerSecond = 200.0f;
};

// A swinging door under `parent`: a hinge at `hinge` (local, the leaf's bottom edge) whose front
// faces the parent's +Z, and the leaf on it, solid, with its Interactive when asked. It swings
// away from whoever opens it, with a creak as it moves and a knock as it shuts.
game::DefaultDoor* HingedDoor(engine::GameObject& parent, const char* name, glm::vec3 hinge, const DoorLeaf& leaf);

// Two leaves filling an opening `width` wide centred on `centre`, each mirroring the other.
void DoubleDoor(engine::GameObject& parent, glm::vec3 centre, float width, float height, engine::Material* coat);

} // namespace content

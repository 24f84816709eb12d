#include "content/DoorContent.h"

#include "content/Build.h"

#include "game/interaction/DefaultDoor.h"
#include "game/interaction/DefaultDoorSound.h"
#include "game/interaction/Interactive.h"
#include "game/presentation/SoundPresetBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace content {

using engine::GameObject;

game::DefaultDoor* HingedDoor(GameObject& parent, const char* name, glm::vec3 hinge, const DoorLeaf& leaf) {
    GameObject* pivot = Empty(parent, name, hinge);
    const float reach = leaf.hingeOnLeft ? 1.0f : -1.0f;
    // The mesh and its collider on one object, so the view ray finds the Interactive on it.
    GameObject* board = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Leaf", pivot->transform());
    board->transform()->SetLocalPosition({reach * leaf.size.x * 0.5f, leaf.size.y * 0.5f, 0.0f});
    board->transform()->SetLocalScale(leaf.size);
    if (leaf.coat) board->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(leaf.coat);
    board->AddComponent<engine::BoxCollider>();
    // A knob by the free edge, on both faces.
    Part(*board, "Knob", engine::PrimitiveType::Sphere, {reach * 0.4f, -0.03f, 0.0f},
         {0.06f / leaf.size.x, 0.06f / leaf.size.y, 2.4f}, {0.72f, 0.6f, 0.3f}, false);

    auto* door = pivot->AddComponent<game::DefaultDoor>();
    door->rotationTarget = pivot->transform();
    door->rotateSpeed = leaf.degreesPerSecond;
    door->openDegreesBounds = {88.0f, 95.0f};
    // A right-hand leaf turned the same way swings to the other side: flip it, so both swing
    // away from the one who opens them.
    door->invertRotation = !leaf.hingeOnLeft;
    if (leaf.interactive) {
        auto* use = board->AddComponent<game::Interactive>();
        use->interactionType = game::InteractionType::SingleClick;
        door->interactive = use;
    }
    auto* sound = pivot->AddComponent<game::DefaultDoorSound>();
    sound->door = door;
    sound->openSoundEmitter = engine::Resources::Load<game::SoundPresetBase>("Sounds/Presets/DoorOpen");
    sound->closeSoundEmitter = engine::Resources::Load<game::SoundPresetBase>("Sounds/Presets/DoorClose");
    return door;
}

void DoubleDoor(GameObject& parent, glm::vec3 centre, float width, float height, engine::Material* coat) {
    DoorLeaf leaf;
    leaf.size = {width * 0.5f - 0.02f, height, 0.06f};
    leaf.coat = coat;
    game::DefaultDoor* left = HingedDoor(parent, "Door Left", centre - glm::vec3(width * 0.5f, 0.0f, 0.0f), leaf);
    leaf.hingeOnLeft = false;
    game::DefaultDoor* right = HingedDoor(parent, "Door Right", centre + glm::vec3(width * 0.5f, 0.0f, 0.0f), leaf);
    left->connectedDoor = right;
    right->connectedDoor = left;
}

} // namespace content

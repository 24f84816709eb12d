#pragma once

#include "content/Build.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Outline;
} // namespace engine

namespace game {
class HealthContainer;
class ObjectGrabber;
class PlayerCrosshair;
class PlayerHealth;
class SelectedVolumeController;
} // namespace game

namespace content {

// Who switches an outline: every authored outline starts off and has one owner, so two
// highlighters never fight over it.
// - Grabbable loot carries an InteractableObject; the player's pointing ray (PlayerInteract)
//   switches its outline.
// - Objects used through an Interactive (chests, ammunition boxes, shelves, crates) carry an
//   InteractiveOutline: outlined while hovered as usable.
// - Tool pick-ups, taken with the take input and used through nothing else, carry an
//   OutlineToggle; the outline tracker of the crosshair switches it.
// A small grabbable body on "Items" that stays where it is put: the rigid body and the grabbable
// `T` share its mass and drag; its colliders go on the root.
template <class T> T* LooseObject(engine::GameObject& root, const char* name, float mass) {
    root.name = name;
    root.SetLayer(Layer("Items"));
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetAngularDrag(2.0f);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    auto* object = root.AddComponent<T>();
    object->mass = mass;
    object->angularDrag = 2.0f;
    return object;
}

// An outline on `root`, gathering the renderers under it; authored off.
engine::Outline* AuthoredOutline(engine::GameObject& root);
// The loot's highlight: its outline and an InteractableObject named by the ObjectData asset
// "ObjectData/<name>".
void HighlightedLoot(engine::GameObject& root, const char* name);

// The player's hands beside the view ray, on its "Interaction" object: the second pointing ray
// (its camera set when the player is placed), the outline tracker, and the take and buy prompts.
void AddPlayerPointing(engine::GameObject& interaction, game::PlayerCrosshair* crosshair,
                       game::ObjectGrabber* grabber);
// Healing on the player: a little every second after a quiet spell, and from a healing item held
// with the heal input, with its sound.
void AddPlayerHealing(engine::GameObject& root, game::HealthContainer* container, game::PlayerHealth* health,
                      game::SelectedVolumeController* hand);

// Registers "LootChest", "RevolverAmmoBox", "RevolverPickup", "BandagePickup" and "LogPile".
void RegisterWorldObjectTemplates();

// By the start: a chest, the revolver and a bandage on the grass beside the shelf, and a pile
// of firewood by the track.
void BuildWorldObjectsByTheStart();

// Script values and reports for the pick-ups, chests and healing (see content/ScriptCommands.h).
void RegisterWorldObjectScriptCommands();

} // namespace content

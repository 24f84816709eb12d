#pragma once

#include <string>

namespace engine {
class GameObject;
} // namespace engine
namespace game {
class ItemConfig;
class Locomotive;
} // namespace game

namespace content {

// Templates of the guns: "Bullet" (the revolver's round), "TurretBullet" (the automatic
// turret's pellets) and "HeavyBullet" (the manned turret's rounds); small, fast, continuous
// collision, on the "Bullet" layer.
void RegisterWeaponTemplates();

// Bullets pass through each other, the player, the train (the turrets' own bodies ride on it)
// and the "Ignore Raycast" shells around zombies, so they reach the hitboxes inside.
void SetUpBulletCollisions();

// The hand view of a kind that is a hand tool (revolver, shovel, bandage), built on the
// view's root under a hidden tool object that the player's hands show; false for other kinds,
// whose view is the generic model.
bool BuildToolHandView(engine::GameObject& root, const game::ItemConfig& kind);

// The parts a kind's world item adds to the generic one: the turret ammunition box's count of
// bullets and its binding.
void AddWorldItemParts(engine::GameObject& root, const std::string& worldTemplate);

// The player template's fighting hands: the tool-bar hands (keys 1-3) with the loot sack on the
// first-person `hand`, and the body's melee hit box in front of `model`'s chest, reached by the
// shovel's swing seen from behind.
void AddPlayerWeapons(engine::GameObject& root, engine::GameObject& model, engine::GameObject& hand);

// The two turrets on the locomotive's rear platform (`deckTop` is the deck's height): an
// automatic one on the right that shoots zombies in range, and a manned one on the left with
// its ammunition boxes in its volume.
void AddTrainTurrets(engine::GameObject& locomotive, float deckTop);

// Script commands of the fight (content/ScriptCommands.h): give KIND [COUNT] (items of
// ItemConfigs/KIND into the inventory), toolbar.add TOOL (a tool's button, as picking it up
// gives), zombie X Y Z NAME (a hunting walker, "NAME Hips" marking its hips); states dead NAME,
// manning, tool NAME (in the hands); values loaded (in the held revolver), turret-ammo (in the
// manned turret's boxes); the report turret (its aim).
void RegisterWeaponScriptCommands();

// The "Game" scene's gun parts: the bullet collisions, the turrets' manager (C leaves a turret
// on the desktop), the unused bullet pool, and two ammunition boxes riding by the locomotive's
// manned turret.
void BuildWeapons(game::Locomotive* locomotive);

} // namespace content

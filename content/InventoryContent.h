#pragma once

namespace engine {
class GameObject;
}
namespace game {
class LevelGenerator;
class InventoryPresenter;
class Player;
} // namespace game

namespace content {

// Preference keys of the two stored records.
inline constexpr const char* kPlayerInventoryKey = "PlayerInventory";
inline constexpr const char* kWorldItemsKey = "WorldItems";

// Registers the world-item templates: one per item kind (named as the kinds name them, "<Kind>
// WorldItem"), and "DefaultWorldItemObject", a plain crate for kinds without their own. Also the
// slot widget "InventorySlot" and the kinds' slot icons.
void RegisterInventoryTemplates();

// Builds into `root` the world item of the look named under Resources/ItemLooks/ (the crate when
// it does not load), for a kind whose world template carries more than its look (the note's text).
void BuildWorldItemOfLook(engine::GameObject& root, const char* lookName);

// The player template's inventory parts, added to its root: a dropper whose drop point is in
// front of the body at waist height (turning with `headYaw`) and whose throws follow the look
// (`headPitch`), and the six-slot inventory with its starting items, stored under
// kPlayerInventoryKey. Returns the inventory for the player locator.
game::InventoryPresenter* AddPlayerInventory(engine::GameObject& root, engine::GameObject& headYaw,
                                             engine::GameObject& headPitch);

// The "Game" scene's inventory: the hot bar showing the player's inventory along the bottom of
// the screen, the stored world items, and a few items lying in front of the start point.
void BuildInventory(game::Player* player);

// Script commands for headless sessions: "inventory.pickup N" picks up the N nearest world items
// through their interaction, "inventory.drop SLOT [throw]" drops one unit from a slot,
// "inventory.dump" prints the inventory record and every stored world item's kind and position;
// the report inventory is the inventory record alone.
void RegisterInventoryScriptCommands();

// Keeps the stored world items on the land `generator` lays at every start: one stored beyond it,
// or fallen below it in play, is put back by the start (see WorldItemsSaveLoad). Call after
// BuildInventory and BuildLevel.
void KeepWorldItemsOnLand(const game::LevelGenerator& generator);

} // namespace content

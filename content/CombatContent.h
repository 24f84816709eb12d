#pragma once

namespace engine {
class Animator;
class GameObject;
} // namespace engine
namespace game {
class Player;
class PlayerHealth;
} // namespace game

namespace content {

// Templates of the fight: the zombie ("Zombie", on the "Enemy" layer, with hitboxes, a hidden bar
// above its head and ragdoll bones), the dynamite stick ("DynamiteWorldItem", the world template
// of the Dynamite kind), its explosion ("ExplosionFx", with a synthesised boom), a campfire that
// lights what falls in ("Campfire") and a training dummy ("DamageDummy").
void RegisterCombatTemplates();

// A zombie in a banker's dark suit, a little tougher and quicker than a walker, built into
// `root` as every zombie is; the bank's content adds the code it carries ("Zombie.Bank").
void BuildBankZombieBody(engine::GameObject& root);

// The player template's fighting parts, added to its root after the inventory: a body of bones
// under `model` that falls limp at the final death, and the head and body armour slots (the
// helmet worn), whose removed armour the player's dropper puts down.
void AddPlayerCombat(engine::GameObject& root, engine::GameObject& model, game::PlayerHealth* health,
                     engine::Animator* animator);

// The "Game" scene's fight: the explosion resolver, the armour bar, and by the start a training
// dummy, a few sticks of dynamite, a campfire and a zombie standing by it.
void BuildCombat();

// The worn armour against the maximum, on the game panel under the health bar and the tool bar,
// so it shows and hides with the rest of the play screen.
void BuildArmorBar(engine::GameObject& panel);

// The "Game" scene's zombies: the group organizer, the section spawners' table, the night
// spawner on the player with its three kinds of night, and a pair of zombies across the line.
void BuildZombiePopulation(game::Player* player);

} // namespace content

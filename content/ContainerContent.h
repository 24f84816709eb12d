#pragma once

namespace game {
class Player;
}

namespace content {

// Registers "Broken Crate", the heap of planks a disposable crate leaves when emptied.
void RegisterContainerTemplates();

// The "Game" scene's world containers: the container panel (title, grid, close button; closed
// when the player dies) wired to the player's containers manager, a six-slot crate with
// starting loot by the start, and a disposable crate that breaks once emptied.
void BuildContainers(game::Player* player);

} // namespace content

#pragma once

namespace game {

// Registers every data-asset type of the game with the asset database, so JSON files can
// name them. Called once at start-up (and by tests that load assets).
void RegisterAssetTypes();

} // namespace game

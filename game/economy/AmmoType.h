#pragma once

namespace game {

// Kinds of reserve rounds. Stored and authored as integers, so other values can reach code
// that takes one; PlayerStatsManager::GetAmmo rejects them.
enum class AmmoType : int {
    Revolver = 0,
    Shotgun = 1,
    Rifle = 2,
};

} // namespace game

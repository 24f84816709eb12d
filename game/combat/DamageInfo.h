#pragma once

#include <cstdint>

namespace game {

// What kind of hit a damage record stands for; class bonuses scale damage by it.
enum class DamageType : std::int32_t {
    Melee = 0,     // the player's melee attack trigger
    Ranged = 1,    // bullets
    Explosion = 2, // explosions
    Other = 3,     // no producer; processors and listeners may still be set up for it
};

// One hit on its way through the damage pipeline. A plain value, copied on every pass, so a
// processor's rewrite never reaches the caller's copy.
struct DamageInfo {
    float Damage = 0.0f;
    ::game::DamageType DamageType = ::game::DamageType::Melee;
    // True for damage aimed at the player; every producer passes false.
    bool IsTowardsPlayer = false;
};

} // namespace game

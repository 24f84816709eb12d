#pragma once

#include "game/combat/MaskWithAnotherDamage.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace game {

// One explosion: a flat amount to everything within the radius that explosions can damage (no
// falloff, no cover, no push), with optional per-layer amounts.
struct ExplosionSettings {
    float radius = 0.0f;
    float damage = 0.0f;
    // Query customMask's layers instead of the resolver's default.
    bool useCustomMask = false;
    engine::LayerMask customMask;
    bool useMasksWithAnotherDamage = false;
    // The first entry whose mask holds an object's layer sets its amount.
    std::vector<MaskWithAnotherDamage> masksWithAnotherDamage;

    float GetRadius() const { return radius; }
    float GetDamage() const { return damage; }
    bool GetUseCustomMask() const { return useCustomMask; }
    engine::LayerMask GetCustomMask() const { return customMask; }
    bool GetUseMasksWithAnotherDamage() const { return useMasksWithAnotherDamage; }
    const std::vector<MaskWithAnotherDamage>& GetMasksWithAnotherDamage() const { return masksWithAnotherDamage; }
};

} // namespace game

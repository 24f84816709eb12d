#pragma once

#include "engine/physics/LayerMask.h"

namespace game {

// An explosion's own amount for the objects on some layers.
struct MaskWithAnotherDamage {
    engine::LayerMask layerMask;
    float damage = 0.0f;

    engine::LayerMask GetLayerMask() const { return layerMask; }
    float GetDamage() const { return damage; }

    // Replaces `damageValue` when `layer` is in the mask.
    bool TryChangeDamageIfInMask(float& damageValue, int layer) const {
        if (!layerMask.Includes(layer)) return false;
        damageValue = damage;
        return true;
    }
};

} // namespace game

#pragma once

#include "engine/core/Resources.h"

namespace engine {

// How the values of two touching colliders are combined. When the two ask for different modes
// the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicsMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface values of a collider. A data asset ("type": "PhysicsMaterial") shared by the colliders
// that name it, or made in code. Values are read when a contact begins and when a collider's
// material is swapped, so swapping (the player's frictionless material) takes effect at once.
//   { "type": "PhysicsMaterial", "dynamicFriction": 0, "staticFriction": 0, "frictionCombine": 1 }
class PhysicsMaterial : public DataAsset {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    void Fields(AssetFields& f) override;
    void Validate(AssetFields& f) override;

    static float Combine(float a, PhysicsMaterialCombine ma, float b, PhysicsMaterialCombine mb);
};

// Registers "PhysicsMaterial" with the asset database (safe to call again).
void RegisterPhysicsAssetTypes();

} // namespace engine

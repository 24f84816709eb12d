/*
 * Lists a physics material's fields for the asset system, checks their ranges, and blends the
 * values of two touching surfaces into one.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PhysicsMaterial::Fields(AssetFields& f) {
    f.Field("dynamicFriction", dynamicFriction);
    f.Field("staticFriction", staticFriction);
    f.Field("bounciness", bounciness);
    f.Field("frictionCombine", frictionCombine);
    f.Field("bounceCombine", bounceCombine);
}

void PhysicsMaterial::Validate(AssetFields& f) {
    auto check = [&](const char* name, float v, float hi) {
        // NaN compares false with both bounds, so it needs the separate finite test to be caught.
        if (!std::isfinite(v) || v < 0.0f || v > hi)
            f.Error(name, "must be between 0 and " + std::to_string(hi));
    };
    check("dynamicFriction", dynamicFriction, 1e6f);
    check("staticFriction", staticFriction, 1e6f);
    check("bounciness", bounciness, 1.0f);
    auto mode = [&](const char* name, PhysicsMaterialCombine m) {
        int v = static_cast<int>(m);
        if (v < 0 || v > 3) f.Error(name, "must be 0 (Average), 1 (Minimum), 2 (Multiply) or 3 (Maximum)");
    };
    mode("frictionCombine", frictionCombine);
    mode("bounceCombine", bounceCombine);
}

float PhysicsMaterial::Combine(float a, PhysicsMaterialCombine ma, float b, PhysicsMaterialCombine mb) {
    // When the two sides disagree, the mode with the larger enum value wins, so swapping the sides
    // gives the same result. Average (0) against Multiply (2) multiplies: 0.5 and 0.4 give 0.2,
    // not 0.45.
    switch (std::max(ma, mb)) {
    case PhysicsMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
        return a * b;
    case PhysicsMaterialCombine::Maximum:
        return std::max(a, b);
    case PhysicsMaterialCombine::Average:
    default:
        return (a + b) * 0.5f;
    }
}

void RegisterPhysicsAssetTypes() {
    AssetDatabase::RegisterType<PhysicsMaterial>("PhysicsMaterial");
}

} // namespace engine

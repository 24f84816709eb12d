/*
 * Gives a house a random opaque wall colour on every enable, unless told not to.
 */
#include "game/world/House.h"

#include "engine/core/Random.h"

namespace game {

void House::OnEnable() {
    if (!dontRepaintMesh) RepaintColor();
}

void House::RepaintColor() {
    // Drawn even when no mesh is set, so the random sequence always advances by three.
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    if (engine::MeshRenderer* m = mesh.Get()) m->material()->color = {r, g, b, 1.0f};
}

} // namespace game

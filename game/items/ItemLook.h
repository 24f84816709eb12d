#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <string>

namespace game {

// How an item kind looks lying in the world and in an inventory slot, as a designer tunes it:
// the world-item template and the icon it is registered under (the names its ItemConfig gives),
// a plain shape of a size and colour, and the body's mass.
//   { "type": "ItemLook", "worldTemplate": "BandageWorldItem", "icon": "Bandage",
//     "shape": "Cylinder", "size": [0.12, 0.1, 0.12], "color": [0.92, 0.9, 0.85], "mass": 0.2 }
class ItemLook : public engine::DataAsset {
public:
    std::string worldTemplate;
    std::string icon;
    // "Cube", "Sphere", "Cylinder" or "Capsule".
    std::string shape = "Cube";
    // Outer size in metres (the collider's box).
    glm::vec3 size{0.3f};
    engine::Color color{1.0f};
    // Kilograms.
    float mass = 1.0f;

    // The shape's mesh; a cube for a shape it does not know (refused at load).
    engine::PrimitiveType Mesh() const;

    void Fields(engine::AssetFields& f) override;
    // Both names are required, the shape is one of the four, size and mass are positive.
    void Validate(engine::AssetFields& f) override;
};

} // namespace game

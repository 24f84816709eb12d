/*
 * Describes an item's appearance as an asset: the fields are read by name, then checked, with
 * every failed check reported separately instead of stopping at the first. The shape stays text
 * and is looked up in one table, which both the mesh choice and the check share.
 */
#include "game/items/ItemLook.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<const char*, engine::PrimitiveType>, 4> kShapes{{
    {"Cube", engine::PrimitiveType::Cube},
    {"Sphere", engine::PrimitiveType::Sphere},
    {"Cylinder", engine::PrimitiveType::Cylinder},
    {"Capsule", engine::PrimitiveType::Capsule},
}};

} // namespace

engine::PrimitiveType ItemLook::Mesh() const {
    // The comparison is exact, case included, so "cube" matches no entry and falls through to the
    // cube below.
    for (const auto& [name, mesh] : kShapes)
        if (shape == name) return mesh;
    return engine::PrimitiveType::Cube;
}

void ItemLook::Fields(engine::AssetFields& f) {
    f.Field("worldTemplate", worldTemplate);
    f.Field("icon", icon);
    f.Field("shape", shape);
    f.Field("size", size);
    f.Field("color", color);
    f.Field("mass", mass);
}

void ItemLook::Validate(engine::AssetFields& f) {
    if (worldTemplate.empty())
        f.Error("worldTemplate", "missing: the template its kind's WorldItemPrefab names");
    if (icon.empty()) f.Error("icon", "missing: the sprite its kind's InventoryIcon names");
    bool known = false;
    for (const auto& entry : kShapes)
        known = known || shape == entry.first;
    if (!known) f.Error("shape", "'" + shape + "' is not one of Cube, Sphere, Cylinder, Capsule");
    // Written as a negated "above 0" so that a NaN side, which fails every comparison, is refused
    // too.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) f.Error("size", "every side must be above 0");
    if (!(mass > 0.0f)) f.Error("mass", "must be above 0");
}

} // namespace game

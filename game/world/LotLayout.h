#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"

#include <vector>

namespace game {

// One place on a layout: where a building (or a piece of loot) may stand and which way it faces.
struct Lot {
    glm::vec3 position{0.0f};
    // Degrees about the vertical axis.
    float yaw = 0.0f;

    void Fields(engine::AssetFields& f) {
        f.Field("position", position);
        f.Field("yaw", yaw);
    }
};

// The lots a spawner draws from, in the order it sees them, as a designer lays them out.
// Positions are relative to an origin the content code chooses (a settlement's own centre, or
// the track's line on the ground).
//   { "type": "LotLayout", "lots": [ { "position": [33, 0, -40], "yaw": 270 }, ... ] }
class LotLayout : public engine::DataAsset {
public:
    std::vector<Lot> lots;

    void Fields(engine::AssetFields& f) override { f.Field("lots", lots); }
    // A layout without lots would leave its spawner nothing to draw.
    void Validate(engine::AssetFields& f) override {
        if (lots.empty()) f.Error("lots", "must hold at least one lot");
    }
};

} // namespace game

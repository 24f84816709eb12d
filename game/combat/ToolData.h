#pragma once

#include "engine/core/Resources.h"

#include <string>

namespace game {

// Names a hand tool (revolver, shovel, sack, bandage): the tool-bar buttons and the hands' tools
// carry the same asset and are matched by its identity, never by ToolID.
class ToolData : public engine::DataAsset {
public:
    std::string ToolID;
    // A second pick-up of a stackable tool counts its button up instead of adding one.
    bool IsStackable = false;

    void Fields(engine::AssetFields& f) override {
        f.Field("ToolID", ToolID);
        f.Field("IsStackable", IsStackable);
    }
};

} // namespace game

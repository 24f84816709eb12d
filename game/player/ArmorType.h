#pragma once

#include "engine/core/Resources.h"

#include <string>

namespace game {

// A kind of armour slot ("Head", "Body"). Slots and armour kinds match by the asset's
// identity, never by the text.
class ArmorType : public engine::DataAsset {
public:
    std::string TypeName;

    void Fields(engine::AssetFields& f) override { f.Field("TypeName", TypeName); }
};

} // namespace game

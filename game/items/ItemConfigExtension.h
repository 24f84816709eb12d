#pragma once

#include "engine/core/Resources.h"

namespace game {

// Feature data attached to an item kind (its Extensions list). A reader takes the first entry
// of the class it wants; the base carries nothing.
class ItemConfigExtension : public engine::DataAsset {
public:
    ~ItemConfigExtension() override = default;

protected:
    ItemConfigExtension() = default;
};

} // namespace game

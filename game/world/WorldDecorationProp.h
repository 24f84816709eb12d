#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the root of a decoration template (trees, rocks, bushes) that decoration tables hand out.
class WorldDecorationProp : public engine::Component {
public:
    WorldDecorationProp() { SetFramePhases(0); }
};

} // namespace game

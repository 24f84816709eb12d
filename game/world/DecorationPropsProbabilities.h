#pragma once

#include "game/world/BaseProbabilities.h"
#include "engine/core/Templates.h"

namespace game {

// Decoration templates; each names a template whose root carries a WorldDecorationProp.
class DecorationPropsProbabilities : public BaseProbabilities<engine::TemplateRef> {};

} // namespace game

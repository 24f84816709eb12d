#pragma once

#include "game/world/BaseProbabilities.h"
#include "engine/core/Templates.h"

namespace game {

// Scene-object templates, by template name.
class GameObjectsProbabilities : public BaseProbabilities<engine::TemplateRef> {};

} // namespace game

#pragma once

#include "game/presentation/UIElement.h"

namespace game {

// A panel of the heads-up display or a menu; adds nothing to UIElement.
class Panel : public UIElement {};

} // namespace game
